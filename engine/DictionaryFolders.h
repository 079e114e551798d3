#pragma once
// Where the modules are read from and where additions are created. The program's own
// dictionaries folder serves for both while it can be written. A system-wide install's
// folder is read-only: then each user's folder, $XDG_DATA_HOME/orvanda/dictionaries, is
// read too, ahead of it, and the user's additions are created there.

#include "engine/Status.h"

#include <string>
#include <vector>

namespace ov {

struct DictionaryFolders {
    std::string program; // the program's own dictionaries folder
    std::string user;    // the user's folder; empty while the program's can be written

    // The folders to scan, earlier ones first: the user's (when it exists) before the
    // program's, so that the user's additions are the ones of their name.
    std::vector<std::string> ScanOrder() const;
    // The folder the additions modules are created in.
    const std::string& Additions() const { return user.empty() ? program : user; }
    // Creates the additions folder (and its parents) when it is missing.
    Status MakeAdditionsFolder() const;
};

// $XDG_DATA_HOME/orvanda/dictionaries, with ~/.local/share when XDG_DATA_HOME is unset or
// not an absolute path; empty when no home folder is known.
std::string UserDictionaryFolder();

// True when this user may create files in the folder: its permission bits grant it, and
// the system agrees (a read-only mount refuses). The bits are honoured for root too, so a
// folder installed read-only stays so for everyone.
bool FolderIsWritable(const std::string& folder);

// The program's folder alone when it can be written or does not exist; otherwise with
// userFolder (UserDictionaryFolder() when not given).
DictionaryFolders ChooseDictionaryFolders(const std::string& programFolder);
DictionaryFolders ChooseDictionaryFolders(const std::string& programFolder,
                                          const std::string& userFolder);

} // namespace ov
