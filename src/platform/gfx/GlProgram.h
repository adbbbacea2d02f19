#pragma once

#include <string>
#include <string_view>

namespace VMR::Platform::GlProgram {

// A linked program of the two stages' sources, or 0 after an error line: "<owner>: a shader does not
// compile: …" for a stage, `linkError` as it is for the link. Needs the device's context current.
unsigned Build(const std::string& vertexSource, const std::string& fragmentSource, std::string_view owner,
               const std::string& linkError);

}  // namespace VMR::Platform::GlProgram
