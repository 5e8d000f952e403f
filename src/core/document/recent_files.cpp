// The recent designs: kept in order, without repeats, in the document and in quorvel.ini.
#include "document/recent_files.h"

#include <algorithm>

#include "document/machine_settings.h"

namespace quorvel {

std::vector<std::string> withRecentFile(std::vector<std::string> list, const std::string& path) {
    list = withoutRecentFile(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kRecentFileCount) {
        list.resize(kRecentFileCount);
    }
    return list;
}

std::vector<std::string> withoutRecentFile(std::vector<std::string> list, const std::string& path) {
    std::erase(list, path);
    return list;
}

void keepRecentFiles(ArchingDocument& doc, const std::string& home, std::vector<std::string> list) {
    MachineSettings settings = doc.machineSettings();
    settings.recentFiles = list;
    doc.setMachineSettings(std::move(settings));
    // A failed write keeps the list for this run; the next Exit tries again.
    rewriteMachineSettings(machineSettingsPath(home),
                           [&list](MachineSettings& onDisk) { onDisk.recentFiles = list; });
}

}  // namespace quorvel
