// Start-up and pair switch of the real program, offscreen, timed from outside the process:
//
//   dbus-run-session -- build-bench/bin/bench_window [--pair de-en] [--runs 5]
//       [--program build-bench/bin/orvanda-standard]
//
// The program is started with the modules of its own "dictionaries" folder and a fresh
// user (settings and additions in a new temporary home). It appends a line to the file
// named by ORVANDA_PAINT_TRACE each time it paints a results pane; the benchmark reports
// (a) process start to the first painted pane, (b) the resident memory once it is idle,
// (c) a switch to the pair asked over the session bus, from the call to the pane painted
// with that pair, and the resident memory after it.

#include "engine/Language.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QTemporaryDir>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using ov::LanguageCode;

std::int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct Paint {
    std::int64_t ns = 0;
    std::string pair;
};

std::vector<Paint> readTrace(const std::string& path) {
    std::vector<Paint> paints;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Paint p;
        int pane = 0;
        if (fields >> p.ns >> pane >> p.pair) paints.push_back(p);
    }
    return paints;
}

// The first paint after `after` (of the pair, when given), waiting up to timeoutMs.
bool waitForPaint(const std::string& trace, std::int64_t after, const std::string& pair,
                  int timeoutMs, Paint& found) {
    const std::int64_t deadline = nowNs() + std::int64_t(timeoutMs) * 1000000;
    while (nowNs() < deadline) {
        for (const Paint& p : readTrace(trace))
            if (p.ns > after && (pair.empty() || p.pair == pair)) {
                found = p;
                return true;
            }
        usleep(200);
    }
    return false;
}

// Processor time the process has used so far (user and system, in clock ticks).
double processorMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field && i <= 15; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

long residentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == "VmRSS:") {
            in >> value;
            return value;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

std::string pairName(LanguageCode a, LanguageCode b) {
    if (a > b) std::swap(a, b);
    return std::string(ov::LanguageName(a)) + "-" + ov::LanguageName(b);
}

bool setPair(LanguageCode a, LanguageCode b) {
    QDBusInterface ipc(QStringLiteral("org.orvanda.Standard"),
                       QStringLiteral("/org/orvanda/Standard"),
                       QStringLiteral("org.orvanda.Standard"), QDBusConnection::sessionBus());
    QDBusReply<uint> reply = ipc.call(QStringLiteral("SetPair"), uint(a), uint(b));
    return reply.isValid() && reply.value() != 0;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::string program =
        QCoreApplication::applicationDirPath().toStdString() + "/orvanda-standard";
    std::string pairText = "de-en";
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--program"))
            program = argv[i + 1];
        else if (!std::strcmp(argv[i], "--pair"))
            pairText = argv[i + 1];
        else if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::size_t dash = pairText.find('-');
    const LanguageCode a = ov::LanguageFromName(pairText.substr(0, dash));
    const LanguageCode b =
        ov::LanguageFromName(dash == std::string::npos ? "" : pairText.substr(dash + 1));
    const LanguageCode otherA = a == ov::kEnglish ? ov::kFrench : ov::kEnglish;
    const LanguageCode otherB = a == ov::kEnglish ? ov::kSpanish : ov::kFrench;
    if (!QDBusConnection::sessionBus().isConnected())
        std::fprintf(stderr,
                     "no session bus: the pair switch is not timed (run under dbus-run-session)\n");

    std::vector<double> startMs, startCpuMs, switchMs, startKb, switchKb;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        const std::string trace = home.filePath(QStringLiteral("paint.trace")).toStdString();
        const std::string h = home.path().toStdString();
        std::vector<std::string> env = {"HOME=" + h, "XDG_CONFIG_HOME=" + h + "/config",
                                        "XDG_DATA_HOME=" + h + "/data", "QT_QPA_PLATFORM=offscreen",
                                        "ORVANDA_PAINT_TRACE=" + trace};
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            for (const char* keep : {"PATH=", "DBUS_SESSION_BUS_ADDRESS=", "LANG=", "LC_ALL="})
                if (var.rfind(keep, 0) == 0) env.push_back(var);
        }
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        char* args[] = {program.data(), nullptr};

        const std::int64_t t0 = nowNs();
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, envp.data()) != 0) {
            std::fprintf(stderr, "cannot start %s\n", program.c_str());
            return 1;
        }
        Paint first;
        if (!waitForPaint(trace, t0, "", 20000, first)) {
            std::fprintf(stderr, "no pane was painted within 20 s\n");
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        startMs.push_back((first.ns - t0) / 1e6);
        startCpuMs.push_back(processorMs(pid));
        usleep(1000000);
        startKb.push_back(double(residentKb(pid)));

        if (QDBusConnection::sessionBus().isConnected()) {
            // Away from the measured pair first, so that the switch opens its modules.
            Paint p;
            if (first.pair == pairName(a, b) || run > 0) {
                const std::int64_t t = nowNs();
                if (setPair(otherA, otherB))
                    waitForPaint(trace, t, pairName(otherA, otherB), 5000, p);
                usleep(300000);
            }
            const std::int64_t t1 = nowNs();
            if (setPair(a, b) && waitForPaint(trace, t1, pairName(a, b), 5000, p)) {
                switchMs.push_back((p.ns - t1) / 1e6);
                usleep(300000);
                switchKb.push_back(double(residentKb(pid)));
            } else {
                std::fprintf(stderr, "the switch to %s was not painted\n", pairText.c_str());
            }
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::printf(
            "run %d: first paint %.1f ms (%s), %.1f MB resident; switch to %s %s ms, "
            "%.1f MB resident\n",
            run + 1, startMs.back(), first.pair.c_str(), startKb.back() / 1024, pairText.c_str(),
            switchMs.size() == std::size_t(run + 1) ? std::to_string(switchMs.back()).c_str() : "-",
            switchKb.empty() ? 0.0 : switchKb.back() / 1024);
    }
    std::printf("median of %d runs: process start to first painted pane %.1f ms (%.0f ms of "
                "processor time); resident after start %.1f MB; switch to %s, call to painted "
                "pane %.1f ms; resident after it %.1f MB\n",
                runs, median(startMs), median(startCpuMs), median(startKb) / 1024, pairText.c_str(),
                median(switchMs), median(switchKb) / 1024);
    return 0;
}
