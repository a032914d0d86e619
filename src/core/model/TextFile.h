#pragma once

#include "MetaTextWriter.h"

#include <string>

namespace tarnwick {

// The whole content of a file; throws MetaFileError when it cannot be read.
std::string readTextFile(const std::string &path);

// Writes metadata text to a file without ever destroying the previous one:
// a regular file is written beside the target under a temporary name and
// put in its place only by commit(), after everything was written and
// flushed; without commit() the temporary file is removed and the target is
// untouched. Devices and pipes are written directly. Every failure throws
// MetaFileError.
class FileTextWriter : public MetaTextWriter {
public:
    explicit FileTextWriter(const std::string &path);
    ~FileTextWriter() override;

    void commit();

protected:
    void flushChunk(std::string_view chunk) override;

private:
    void fail(const std::string &what);
    void closeDescriptor();

    std::string m_path;
    std::string m_targetPath;
    std::string m_temporaryPath;
    int m_descriptor = -1;
    bool m_committed = false;
};

} // namespace tarnwick
