#pragma once

#include <string>
#include <string_view>

struct AVFormatContext;

namespace VMR::Platform::FfmpegInput {

// The library's text for one of its error codes.
std::string Describe(int code);
// The file a path names, without its "file://" prefix; empty when it names none.
std::string LocalFile(std::string_view path);
// The demuxer that a file's first bytes name beyond doubt (an ISO media or a Matroska file); nullptr
// for any other, which the library's probe then finds.
const char* KnownContainer(std::string_view head);
// The local file opened for demuxing through the file protocol alone and only as one of the listed
// container formats, so that what it holds cannot make the library read anything else. nullptr, with
// `error` set, when there is no file or it does not open.
AVFormatContext* OpenLocal(std::string_view path, const char* formats, std::string& error);

}  // namespace VMR::Platform::FfmpegInput
