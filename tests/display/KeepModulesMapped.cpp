#include "KeepModulesMapped.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace glintrow::test {

void keepLoadedModulesMapped()
{
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // The program itself and the vDSO have no path to open.
            if (info->dlpi_name != nullptr && info->dlpi_name[0] == '/')
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &paths);
    // RTLD_NOLOAD loads nothing new; RTLD_NODELETE makes a later dlclose leave the object mapped.
    // The handles are dropped on purpose: the extra reference is what is wanted.
    for (const std::string& path : paths)
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace glintrow::test
