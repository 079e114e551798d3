#pragma once
// Routes the program's numeric commands: each id has a handler that carries it out and an
// update handler that decides whether it is enabled or checked. Update handlers run before a
// menu opens, when the focus moves, after input when the program turns idle, and before a
// command is carried out.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace ov {

struct CommandState {
    bool enabled = true;
    bool checked = false;
    // Replaces the item's text while set (the text of a menu item, not its tooltip).
    std::optional<QString> text;
};

class CommandTable : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(unsigned id)>;
    using Updater = std::function<void(unsigned id, CommandState& state)>;

    explicit CommandTable(QObject* parent = nullptr);
    ~CommandTable() override;

    // Registers (or replaces) a command. Without an updater the command is enabled.
    void add(unsigned id, Handler handler, Updater updater = {});
    // The same for every id of first-last; single ids take precedence over ranges.
    void addRange(unsigned first, unsigned last, Handler handler, Updater updater = {});
    // Replaces only the update handler, or only the handler, of a registered single id;
    // registers the id when it is new.
    void setUpdater(unsigned id, Updater updater);
    void setHandler(unsigned id, Handler handler);
    void remove(unsigned id);

    // Registers a command whose window is not part of the program yet: always disabled.
    void addUnavailable(unsigned id);
    void addUnavailableRange(unsigned first, unsigned last);

    bool contains(unsigned id) const;
    // A command without a handler is disabled whatever its update handler says.
    CommandState state(unsigned id) const;
    // Runs the command when its update handler enables it; false otherwise.
    bool execute(unsigned id);

    // The action mirrors the command's state and triggers it. The action's own text is the
    // one shown when the update handler sets none.
    void bind(QAction* action, unsigned id);
    void unbind(QAction* action);
    // Runs the update handlers of the menu's actions whenever it is about to open.
    void watchMenu(QMenu* menu);
    void updateActions();
    void updateActions(const QMenu* menu);
    // Asks for an update when the program next turns idle.
    void requestUpdate();

    // Enables the idle, focus and clipboard updates for the application's events.
    void watchApplication();

Q_SIGNALS:
    void executed(unsigned id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Handler handler;
        Updater updater;
    };
    struct Range {
        unsigned first;
        unsigned last;
        Entry entry;
    };
    struct Binding {
        QPointer<QAction> action;
        unsigned id;
        QString text; // the action's own text
    };

    const Entry* find(unsigned id) const;
    void apply(Binding& binding);

    std::map<unsigned, Entry> entries_;
    std::vector<Range> ranges_;
    std::vector<Binding> bindings_;
    QTimer idle_;
    bool watching_ = false;
};

} // namespace ov
