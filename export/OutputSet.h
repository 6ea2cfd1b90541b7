// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The outputs of one run, written all or nothing. Each new or existing regular file is written
// to a temporary beside it and renamed over it only when every output is complete; a file
// replaced keeps its mode and owner, a symbolic link is followed and its target replaced.
// Standard output ("-", /dev/stdout, /dev/fd/N), character devices, FIFOs and files with
// several hard links are written in place, as cp would. Every write and close is checked.
class OutputSet {
public:
    OutputSet() = default;
    OutputSet(const OutputSet&) = delete;
    OutputSet& operator=(const OutputSet&) = delete;
    ~OutputSet();  // removes temporaries left by a failure

    // Queues `content` for `name`; refuses, with a message naming it, a directory, a read-only
    // file and a file that an earlier output already names.
    bool Add(const std::string& name, std::string content, std::string& error);

    // Prepare, then Commit.
    bool Write(std::string& error);

    // Writes every temporary and closes it.
    bool Prepare(std::string& error);
    // Renames the temporaries over their targets and writes the in-place outputs; on a
    // failure, the files already replaced get their old contents back.
    bool Commit(std::string& error);

private:
    enum class Kind { Replace, InPlace, Descriptor };
    struct Output {
        std::string name;  // as given, for messages
        std::string content;
        Kind kind = Kind::Replace;
        std::string path;  // the target after following links
        int descriptor = -1;
        bool existed = false;
        mode_t mode = 0;
        uid_t owner = 0;
        gid_t group = 0;
        dev_t device = 0;
        ino_t inode = 0;
        std::string temporary;
        std::string backup;
        bool renamed = false;
    };

    bool Classify(Output& output, std::string& error) const;
    bool WriteTemporary(Output& output, std::string& error);
    bool WriteInPlace(const Output& output, std::string& error) const;
    void RollBack();
    void RemoveLeftovers();

    std::vector<Output> outputs_;
};
