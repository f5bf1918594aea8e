// A device of the test's own, made in its temporary folder: the null device's
// numbers under a name no program relies on, so a save that wrongly goes
// through can harm nothing but the test (making a device needs root, as the
// tests run).
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <string>

namespace test_support {

inline bool MakeDevice(const std::string& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; }

// Whether path is still the character device made there.
inline bool IsStillADevice(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace test_support
