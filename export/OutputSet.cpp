// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputSet.h"

#include "Fill.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes a group of outputs so that a failure leaves as little changed as possible. Add classifies
// each target as a file to replace, a file or device to write in place, or an open descriptor, and
// refuses clashes before anything is written. Write then stages the replaceable files as
// temporaries beside their targets and, once these are complete, renames them into place. In-place
// targets and descriptors come after the renames, because bytes sent there cannot be taken back.
// The Output records carry the state between the steps: a non-empty temporary or backup name is a
// file still to be removed, and `renamed` marks what RollBack has to undo.
constexpr int MaxLinkHops = 40;  // the kernel's own limit, as ELOOP reports it
constexpr std::size_t TemporaryExtraBytes = 8;  // "." before, ".XXXXXX" after the name

// Standard output gets a translated name without quotes; a file name is quoted as the user typed
// it, not as the path it resolved to.
std::string Label(const std::string& name)
{
    if (name == "-")
        return QCoreApplication::translate("Export", "die Standardausgabe").toStdString();
    return "\"" + name + "\"";
}

// `error` is an errno value. Callers pass it in right after the failed call or from a saved copy,
// before another call can change errno.
std::string CannotWrite(const std::string& name, int error)
{
    return Fill(QCoreApplication::translate("Export", "%1 kann nicht geschrieben werden: %2"),
                {Label(name), std::strerror(error)});
}

// The descriptor a path stands for: /dev/stdout, /dev/fd/N and /proc/self/fd/N are the
// descriptor itself; following them would replace whatever file the shell opened there.
int DescriptorOf(const std::string& path)
{
    // Normalised by text alone, so "/dev//stdout" matches but no symbolic link is followed here;
    // Classify does that one hop at a time and asks again after each.
    const std::string normal = std::filesystem::path(path).lexically_normal().string();
    if (normal == "/dev/stdout")
        return STDOUT_FILENO;
    if (normal == "/dev/stderr")
        return STDERR_FILENO;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (normal.size() > folder.size() && normal.compare(0, folder.size(), folder) == 0) {
            const std::string number = normal.substr(folder.size());
            // At most five digits, so atoi cannot overflow. "/dev/fd/1" gives 1, while
            // "/dev/fd/1/x" fails the digit test and is treated as a path.
            if (number.size() < 6 && std::all_of(number.begin(), number.end(), ::isdigit))
                return std::atoi(number.c_str());
        }
    }
    return -1;
}

// Returns 0 or the errno value. write may take only part of the content, so the view shrinks by
// what was taken and the loop goes on; an interrupted call is repeated.
int WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// "a.json" has no parent and gives ".", which calls that need a folder name can use; "out/a.json"
// gives "out".
std::string Folder(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// A unique name beside `path` from mkstemp, cut so that it fits the folder's longest name.
int CreateBeside(const std::string& path, std::string& created)
{
    const std::string folder = Folder(path);
    std::string base = std::filesystem::path(path).filename().string();
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf returns -1 both on failure and when there is no fixed limit; NAME_MAX serves in
    // either case.
    const std::size_t limit = nameMax > 0 ? static_cast<std::size_t>(nameMax) : NAME_MAX;
    if (base.size() + TemporaryExtraBytes > limit) {
        std::size_t cut = limit > TemporaryExtraBytes ? limit - TemporaryExtraBytes : 0;
        // base[cut] is the first byte to be dropped. If it is a continuation byte, its character
        // began earlier, so the cut moves back to that start. With a limit of 255, a 255-byte name
        // is first cut at 247, and 247 + 8 fits exactly.
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
            --cut;  // not inside a UTF-8 character
        base.resize(cut);
    }
    // mkstemp replaces the six X in this string, so `created` holds the real name afterwards. On
    // failure it is cleared, so that no cleanup tries to remove a file that was not made.
    created = (std::filesystem::path(folder) / ("." + base + ".XXXXXX")).string();
    const int fd = ::mkstemp(created.data());
    if (fd < 0)
        created.clear();
    return fd;
}

}  // namespace

// Covers a set that is destroyed before Write has cleaned up, for example by an exception.
OutputSet::~OutputSet() { RemoveLeftovers(); }

// Only looks at the target and writes nothing. An output that is refused is not stored, so the set
// stays as it was.
bool OutputSet::Add(const std::string& name, std::string content, std::string& error)
{
    Output output;
    output.name = name;
    output.content = std::move(content);
    if (!Classify(output, error))
        return false;
    // Two outputs in one file: the second would replace the first. A stream or a device
    // takes both, one after the other.
    const auto truncates = [](const Output& o) {
        return o.kind == Kind::Replace || (o.kind == Kind::InPlace && S_ISREG(o.mode));
    };
    for (const Output& other : outputs_) {
        // Existing files are compared by device and inode, which also catches hard links and
        // standard output redirected into a file named by another option. Files yet to be created
        // have no inode and are compared by their resolved path. If just one of the two exists,
        // they are different.
        const bool sameFile = output.existed && other.existed
                                  ? output.device == other.device && output.inode == other.inode
                                  : !output.existed && !other.existed && output.path == other.path;
        if (sameFile && (truncates(output) || truncates(other))) {
            error = Fill(QCoreApplication::translate("Export",
                                                     "%1 ist dieselbe Datei wie %2; jede Ausgabe braucht eine eigene Datei"),
                         {Label(name), Label(other.name)});
            return false;
        }
    }
    outputs_.push_back(std::move(output));
    return true;
}

// Follows symbolic links by hand instead of leaving it to the system, so that a link to
// /dev/stdout is recognised as a descriptor and a rename later replaces the file behind a link,
// not the link.
bool OutputSet::Classify(Output& output, std::string& error) const
{
    std::string path = output.name;
    struct stat st {};
    for (int hop = 0;; ++hop) {
        output.descriptor = path == "-" ? STDOUT_FILENO : DescriptorOf(path);
        if (output.descriptor >= 0) {
            output.kind = Kind::Descriptor;
            // Fails for a descriptor that is not open. One opened only for reading is refused with
            // the same error, here rather than after other files have been replaced.
            const int flags = ::fcntl(output.descriptor, F_GETFL);
            if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
                error = CannotWrite(output.name, EBADF);
                return false;
            }
            // The identity lets Add compare a descriptor with named files. Not obtaining it is no
            // error; the output then counts as not existing in that comparison.
            if (::fstat(output.descriptor, &st) == 0) {
                output.existed = true;
                output.device = st.st_dev;
                output.inode = st.st_ino;
            }
            return true;
        }
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                error = CannotWrite(output.name, errno);
                return false;
            }
            // A missing file is one to create. This is also reached through a dangling link, whose
            // target is then created. The canonical path makes "a.json" and "./a.json" equal for
            // the comparison in Add.
            output.kind = Kind::Replace;
            std::error_code ec;
            const std::filesystem::path full = std::filesystem::absolute(path, ec);
            const std::filesystem::path canonical = std::filesystem::weakly_canonical(full, ec);
            output.path = (ec ? full : canonical).string();
            return true;
        }
        if (!S_ISLNK(st.st_mode))
            break;
        // Hops 0 to 39 follow forty links; one more, or a cycle, ends here.
        if (hop == MaxLinkHops) {
            error = CannotWrite(output.name, ELOOP);
            return false;
        }
        // Some links, such as those under /proc, report size 0; PATH_MAX is the buffer size for
        // them. readlink adds no terminator, so the string is cut to the returned length.
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = CannotWrite(output.name, errno);
            return false;
        }
        target.resize(static_cast<std::size_t>(length));
        // A relative target counts from the folder of the link, not from the working directory.
        // The joined path has a folder in front, so a link to a file called "-" is not mistaken
        // for standard output.
        path = target.front() == '/' ? target : (std::filesystem::path(Folder(path)) / target).string();
    }
    if (S_ISDIR(st.st_mode)) {
        error =
            Fill(QCoreApplication::translate("Export", "%1 ist ein Verzeichnis, keine Datei"), {Label(output.name)});
        return false;
    }
    // Like cp: a file without write permission is not overwritten, not even by root.
    if ((S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) || ::access(path.c_str(), W_OK) != 0) {
        error = Fill(QCoreApplication::translate("Export", "%1 ist schreibgeschützt"), {Label(output.name)});
        return false;
    }
    output.path = path;
    output.existed = true;
    output.device = st.st_dev;
    output.inode = st.st_ino;
    output.mode = st.st_mode;
    output.owner = st.st_uid;
    output.group = st.st_gid;
    // A rename would split hard links and cannot replace a device or a FIFO.
    output.kind = S_ISREG(st.st_mode) && st.st_nlink == 1 ? Kind::Replace : Kind::InPlace;
    return true;
}

// Commit runs only if Prepare succeeded, so a full disk noticed while staging leaves the targets
// untouched.
bool OutputSet::Write(std::string& error) { return Prepare(error) && Commit(error); }

// Only files to be replaced can be staged; the other kinds are first written in Commit.
bool OutputSet::Prepare(std::string& error)
{
    for (Output& output : outputs_) {
        if (output.kind == Kind::Replace && !WriteTemporary(output, error)) {
            RemoveLeftovers();
            return false;
        }
    }
    return true;
}

// The temporary lies in the target's folder, hence on the same file system, as rename requires.
// Its name is recorded at once in the output, so the caller can remove it after any failure below.
bool OutputSet::WriteTemporary(Output& output, std::string& error)
{
    const int fd = CreateBeside(output.path, output.temporary);
    if (fd < 0) {
        error = CannotWrite(output.name, errno);
        return false;
    }
    int failure = 0;
    struct stat st {};
    if (output.existed) {
        // Owner first: changing it clears the set-user-ID bits the mode may restore.
        if (::fstat(fd, &st) != 0 ||
            ((st.st_uid != output.owner || st.st_gid != output.group) &&
             ::fchown(fd, output.owner, output.group) != 0) ||
            ::fchmod(fd, output.mode & 07777) != 0)
            failure = errno;
    } else {
        // mkstemp creates the file for its owner only; an export is an ordinary file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // the usual 0644.
        if (::fchmod(fd, 0666 & ~mask) != 0)
            failure = errno;
    }
    if (!failure)
        failure = WriteAll(fd, output.content);
    // Forces the content to disk before the rename gives it the target's name, so that a crash
    // does not leave an empty file there. close can report a late write error too, but must not
    // hide an earlier one.
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (failure) {
        error = CannotWrite(output.name, failure);
        return false;
    }
    return true;
}

bool OutputSet::Commit(std::string& error)
{
    // Backups for all files are made before the first rename, while each target still has its old
    // content.
    for (Output& output : outputs_) {
        if (output.kind != Kind::Replace || !output.existed)
            continue;
        // A second name for the old file, to put it back if a later output fails.
        const int fd = CreateBeside(output.path, output.backup);
        // mkstemp only serves to find a free name. link refuses an existing one, so the
        // placeholder is removed first. The old file then keeps its inode under the second name
        // when rename takes the first away.
        if (fd >= 0) {
            ::close(fd);
            ::unlink(output.backup.c_str());
            if (::link(output.path.c_str(), output.backup.c_str()) != 0)
                output.backup.clear();
        }
    }
    for (Output& output : outputs_) {
        if (output.kind != Kind::Replace)
            continue;
        if (::rename(output.temporary.c_str(), output.path.c_str()) != 0) {
            error = CannotWrite(output.name, errno);
            RollBack();
            return false;
        }
        // From here on RollBack has something to undo. The temporary name no longer exists, so it
        // is cleared from the cleanup.
        output.renamed = true;
        output.temporary.clear();
    }
    for (const Output& output : outputs_) {
        if (output.kind != Kind::Replace && !WriteInPlace(output, error)) {
            RollBack();
            return false;
        }
    }
    // Closing reveals write errors reported late. Two outputs may share a descriptor, as with
    // --json=- --csv=-, and a second close would fail, so each number is closed once. Standard
    // error stays open for messages. Nothing can be printed to standard output after this.
    std::vector<int> written;
    for (const Output& output : outputs_) {
        if (output.kind == Kind::Descriptor && output.descriptor != STDERR_FILENO &&
            std::find(written.begin(), written.end(), output.descriptor) == written.end()) {
            written.push_back(output.descriptor);
            if (::close(output.descriptor) != 0) {
                error = CannotWrite(output.name, errno);
                RemoveLeftovers();
                return false;
            }
        }
    }
    RemoveLeftovers();
    return true;
}

bool OutputSet::WriteInPlace(const Output& output, std::string& error) const
{
    if (output.kind == Kind::Descriptor) {
        if (const int failure = WriteAll(output.descriptor, output.content)) {
            error = CannotWrite(output.name, failure);
            return false;
        }
        return true;
    }
    // Truncating keeps the inode, so other hard links to the file show the new content. Without
    // O_CREAT, a file that has vanished since Add is an error.
    const int fd = ::open(output.path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        error = CannotWrite(output.name, errno);
        return false;
    }
    int failure = WriteAll(fd, output.content);
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (failure) {
        error = CannotWrite(output.name, failure);
        return false;
    }
    return true;
}

// Goes over the files already renamed: the backup is renamed over the new file, and a file that
// did not exist before is removed. Staged files not yet renamed are left to RemoveLeftovers.
void OutputSet::RollBack()
{
    for (Output& output : outputs_) {
        if (!output.renamed)
            continue;
        if (!output.backup.empty() && ::rename(output.backup.c_str(), output.path.c_str()) == 0)
            output.backup.clear();
        else if (!output.existed)
            ::unlink(output.path.c_str());
        output.renamed = false;
    }
    RemoveLeftovers();
}

// Can be called repeatedly, since each name is cleared once handled. After success it drops the
// backups, and with them the last name of the old content; for a target not yet renamed, the
// backup is just a second name and the file itself stays.
void OutputSet::RemoveLeftovers()
{
    for (Output& output : outputs_) {
        for (std::string* leftover : {&output.temporary, &output.backup}) {
            if (!leftover->empty())
                ::unlink(leftover->c_str());
            leftover->clear();
        }
    }
}
