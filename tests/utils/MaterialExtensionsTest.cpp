/*
 * Checks the text that lists a material's property names by type, and the error logged when the
 * material is null. One test grows a single material in two steps and compares the whole text
 * after each; the other reads the log through a sink that collects error lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/render/Material.h"
#include "utils/extensions/MaterialExtensions.h"
#include "utils/logging/Log.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Extensions::MaterialExtensions;
namespace Logging = VMR::Core::Utils::Logging;

TEST(MaterialExtensions, ListsOnlyTheNonEmptyGroupsInIntFloatVectorTextureOrder) {
    Material material;
    material.Name = "Card";
    // A texture set to null still gets its line. _Glow is set before _Alpha but is expected after
    // it, so call order does not decide the order inside a group.
    material.SetTexture("_MainTex", nullptr);
    material.SetFloat("_Glow", 1.0f);
    material.SetFloat("_Alpha", 0.5f);
    EXPECT_EQ(MaterialExtensions::PropertiesText(material),
              "Properties for Card:\n_Alpha (float)\n_Glow (float)\n_MainTex (texture)");
    material.SetColor("_Color", Color{1, 1, 1, 1});
    material.SetInt("_Mode", 2);
    EXPECT_EQ(MaterialExtensions::PropertiesText(material),
              "Properties for Card:\n_Mode (int)\n_Alpha (float)\n_Glow (float)\n_Color (vector)\n_MainTex (texture)");
}

TEST(MaterialExtensions, AbsentMaterialLogsAnError) {
    Logging::LogSettings settings;
    settings.IsEditorRun = true;
    Logging::Log::Configure(settings);
    std::vector<std::string> errors;
    PlatformLog::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    MaterialExtensions::PrintPropertiesNames(nullptr);
    // The sink holds a reference to the local vector, so it must be reset before the test returns.
    PlatformLog::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("MaterialExtensions | Can't print properties of a null material!"), std::string::npos);
}
