/*
 * Builds GL programs on demand by putting a #version line and a set of #define lines before one
 * shared pair of sources. The constructor loads the table from shader names to feature bits; For
 * adds the bits of the material's keywords, looks the sum up in the program cache and compiles on
 * a miss. A bit set that does not build is remembered and not tried again. Programs are stamped
 * with the clock given to SetTime, and the idle checks compare those stamps with the time they are
 * passed. Compiling and deleting need the GL context current.
 */
#include "platform/gfx/ShaderLibrary.h"

#include <GLES3/gl3.h>

#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/core/PlatformLog.h"
#include "platform/gfx/GlProgram.h"
#include "platform/render/Material.h"

namespace VMR::Platform {

namespace {

// The text has no #version line, because Compile puts it and the defines in front, and GLSL ES
// wants #version first. Attribute locations 0 to 3 are fixed here, so vertex arrays must feed
// position, normal, uv and colour in that order.
constexpr const char* VertexSource = R"(
uniform mat4 uModel;
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// The order of the steps matters. Light multiplies the surface colour, glow is added after it and
// so shines in the dark, tint then scales both, and emission comes last, untouched by light or
// tint. With a dissolve of 0.4 and an edge width of 0.1, noise 0.3 is discarded, 0.45 takes the
// edge colour and 0.6 stays as it was. A point light at half its range has a reach of 0.5 and
// gives a quarter of its strength. The light arrays and the loop both end at 4, which must agree
// with MaxPointLights.
constexpr const char* FragmentSource = R"(
precision highp float;
uniform sampler2D uMainTex;
uniform vec4 uMainTexST;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uAlpha;
uniform float uTime;
uniform vec3 uCameraPosition;
#ifdef LIT
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec3 uPointPositions[4];
uniform vec3 uPointColors[4];
uniform float uPointRanges[4];
#endif
#ifdef DISSOLVE
uniform sampler2D uNoise;
uniform float uDissolve;
uniform vec4 uEdgeColor;
uniform float uEdgeWidth;
#endif
#ifdef GLOW
uniform vec4 uGlowColor;
uniform float uGlowIntensity;
#endif
#ifdef TINT
uniform vec4 uTintColor;
#endif
#ifdef SCROLL
uniform vec2 uScrollSpeed;
#endif
#ifdef VORTEX
uniform float uVortexPower;
#endif
#ifdef HEIGHT
uniform float uHeight;
#endif
#ifdef TRANSPARENCY
uniform float uTransparency;
#endif
#ifdef VISIBILITY
uniform float uVisibility;
#endif
#ifdef RIPPLE
uniform float uRippleSpeed;
uniform float uRippleVertical;
#endif
#ifdef ARTWORK
uniform sampler2D uArtwork;
uniform vec4 uArtWindow;
uniform vec4 uArtworkST;
#endif
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    vec2 uv = vUv * uMainTexST.xy + uMainTexST.zw;
#ifdef SCROLL
    uv += uScrollSpeed * uTime;
#endif
#ifdef VORTEX
    // Arms that wind tighter towards the centre and turn with time; the disc's rim fades out.
    vec2 polar = vUv - vec2(0.5);
    float radius = length(polar) * 2.0;
    if (radius > 1.0) discard;
    float arms = sin(atan(polar.y, polar.x) * 3.0 + (1.0 - radius) * (4.0 + 8.0 * uVortexPower) - uTime * (1.0 + 4.0 * uVortexPower));
    float swirl = (0.35 + 0.65 * smoothstep(-0.2, 1.0, arms)) * (1.0 - radius * radius);
#endif
    vec4 texel = texture(uMainTex, uv);
#ifdef ARTWORK
    // The art fills its window over the face, blended by its own alpha.
    vec2 inArt = (vUv - uArtWindow.xy) / max(uArtWindow.zw - uArtWindow.xy, vec2(0.0001));
    if (all(greaterThanEqual(inArt, vec2(0.0))) && all(lessThanEqual(inArt, vec2(1.0)))) {
        // Kept half a texel inside its part, so a neighbour in the atlas never bleeds in.
        vec2 halfTexel = 0.5 / vec2(textureSize(uArtwork, 0));
        vec2 at = clamp(inArt * uArtworkST.xy + uArtworkST.zw, uArtworkST.zw + halfTexel, uArtworkST.zw + uArtworkST.xy - halfTexel);
        vec4 art = texture(uArtwork, at);
        texel.rgb = mix(texel.rgb, art.rgb, art.a);
    }
#endif
#ifdef TEXT
    vec4 color = vec4(uColor.rgb * vColor.rgb, texel.a * uColor.a * vColor.a);
#else
    vec4 color = texel * uColor * vColor;
#endif
#ifdef DISSOLVE
    // The noise decides which pixels are gone first; at 1 nothing is left.
    float noise = texture(uNoise, vUv).r;
    if (uDissolve >= 1.0 || noise < uDissolve) discard;
    if (uDissolve > 0.0 && noise < uDissolve + uEdgeWidth) color.rgb = uEdgeColor.rgb;
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#ifdef LIT
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vec3 lighting = uAmbient + uLightColor * diffuse;
    // Point lights fade out smoothly at their range.
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPositions[i] - vWorld;
        float distance = length(toLight);
        float reach = clamp(1.0 - distance / max(uPointRanges[i], 0.0001), 0.0, 1.0);
        lighting += uPointColors[i] * max(dot(normal, toLight / max(distance, 0.0001)), 0.0) * reach * reach;
    }
    color.rgb *= lighting;
#endif
#ifdef GLOW
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    float rim = 1.0 - max(dot(normal, toCamera), 0.0);
    color.rgb += uGlowColor.rgb * uGlowColor.a * uGlowIntensity * rim * rim;
#endif
#ifdef TINT
    color *= uTintColor;
#endif
#ifdef VORTEX
    color.a *= swirl;
#endif
#ifdef HEIGHT
    // Nothing above the glow's reach; at 0 nothing at all.
    if (vUv.y >= uHeight) discard;
    color.a *= 1.0 - vUv.y / uHeight;
#endif
#ifdef TRANSPARENCY
    color.a *= uTransparency;
#endif
#ifdef RIPPLE
    // Bands travel along the strip's length; its long sides fade out.
    vec2 along = uRippleVertical > 0.5 ? vUv.yx : vUv;
    float bands = 0.5 + 0.5 * sin((along.x * 3.0 - uTime * uRippleSpeed * 0.25) * 6.2832);
    color.a *= (0.3 + 0.7 * bands) * smoothstep(0.0, 0.5, 1.0 - abs(along.y * 2.0 - 1.0));
#endif
#ifdef VISIBILITY
    // The hider closes in from its rim as it goes; at 0 nothing is left.
    if (length(vUv - vec2(0.5)) * 2.0 > uVisibility * 1.4143) discard;
    color.a *= uVisibility;
#endif
    color.rgb += uEmission;
    color.a *= uAlpha;
    fragColor = color;
}
)";

// One effect as seen from three sides: Name is matched against the strings of the JSON record, Bit
// goes into the cache key, and Define is both the preprocessor symbol and the material keyword.
struct FeatureName {
    const char* Name;
    unsigned Bit;
    const char* Define;
};
// GAUGE, HACK_DOWNLOAD, HACK_DISPLAY and ELEMENT_ICON switch nothing in the source above. They are
// listed so that their names in the record become bits, which the UI renderer reads with
// FeaturesOfQuietly.
constexpr FeatureName Features[] = {
    {"Lit", ShaderLibrary::Lit, "LIT"},           {"Dissolve", ShaderLibrary::Dissolve, "DISSOLVE"},
    {"Glow", ShaderLibrary::Glow, "GLOW"},        {"Tint", ShaderLibrary::Tint, "TINT"},
    {"Scroll", ShaderLibrary::Scroll, "SCROLL"}, {"Text", ShaderLibrary::Text, "TEXT"},
    {"Gauge", ShaderLibrary::Gauge, "GAUGE"},   {"Vortex", ShaderLibrary::Vortex, "VORTEX"},
    {"Height", ShaderLibrary::Height, "HEIGHT"},
    {"Transparency", ShaderLibrary::Transparency, "TRANSPARENCY"},
    {"Visibility", ShaderLibrary::Visibility, "VISIBILITY"},
    {"HackDownload", ShaderLibrary::HackDownload, "HACK_DOWNLOAD"},
    {"HackDisplay", ShaderLibrary::HackDisplay, "HACK_DISPLAY"},
    {"Ripple", ShaderLibrary::Ripple, "RIPPLE"},
    {"ElementIcon", ShaderLibrary::ElementIcon, "ELEMENT_ICON"},
    {"Artwork", ShaderLibrary::Artwork, "ARTWORK"},
};

}  // namespace

ShaderLibrary::ShaderLibrary() {
    const auto path = std::filesystem::path(Application::ReadOnlyDataPath()) / "Shaders.json";
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    boost::system::error_code error;
    // This overload reports bad input through the error code and does not throw. A missing file
    // yields an empty text, which fails to parse as well.
    const boost::json::value root = boost::json::parse(contents.str(), error);
    const boost::json::object* shaders = nullptr;
    if (file && !error && root.is_object()) {
        if (const auto* found = root.as_object().if_contains("Shaders"); found && found->is_object())
            shaders = &found->as_object();
    }
    if (!shaders) {
        PlatformLog::Warning("ShaderLibrary: the record '" + path.string() + "' cannot be read; every shader is drawn unlit");
        return;
    }
    for (const auto& [name, value] : *shaders) {
        unsigned bits = 0;
        // A value that is not an array still gets an entry with no bits, so its name counts as
        // known and draws unlit without a warning.
        if (value.is_array()) {
            for (const auto& feature : value.as_array()) {
                if (!feature.is_string()) continue;
                for (const FeatureName& known : Features) {
                    // A string that matches no feature is passed over. The array ["Lit", "Glow"]
                    // gives 1 | 4 = 5.
                    if (feature.as_string() == known.Name) bits |= known.Bit;
                }
            }
        }
        _table[std::string(name)] = bits;
    }
}

ShaderLibrary::~ShaderLibrary() {
    for (auto& [features, program] : _programs) {
        if (program.Id) glDeleteProgram(program.Id);
    }
}

unsigned ShaderLibrary::FeaturesOf(const std::string& shaderName) {
    if (auto found = _table.find(shaderName); found != _table.end()) return found->second;
    // The list of names already reported is searched first, since For comes through here each time
    // a material is asked about.
    if (std::find(_unknownLogged.begin(), _unknownLogged.end(), shaderName) == _unknownLogged.end()) {
        _unknownLogged.push_back(shaderName);
        PlatformLog::Warning("ShaderLibrary: the shader '" + shaderName + "' is unknown; it is drawn unlit");
    }
    return 0;
}

const ShaderLibrary::Program* ShaderLibrary::For(const Material& material) {
    unsigned features = FeaturesOf(material.ShaderName());
    for (const FeatureName& known : Features) {
        // Keywords only add to what the table gives. A shader listed as Lit (1) with the keyword
        // DISSOLVE enabled ends up with 3, and a disabled keyword takes nothing away.
        if (material.IsKeywordEnabled(known.Define)) features |= known.Bit;
    }
    if (auto found = _programs.find(features); found != _programs.end()) {
        found->second.LastUsed = _now;
        return &found->second;
    }
    // Nothing takes an entry out of _failed, so a bit set that did not build gives null from then
    // on without another compile.
    if (std::find(_failed.begin(), _failed.end(), features) != _failed.end()) return nullptr;
    return Compile(features);
}

bool ShaderLibrary::HasIdle(double now) const {
    // A program idle for exactly IDLE_SECONDS still counts as in use. ReleaseIdle tests the exact
    // opposite, so the two agree on which programs may go.
    return std::any_of(_programs.begin(), _programs.end(),
                       [now](const auto& entry) { return now - entry.second.LastUsed > IDLE_SECONDS; });
}

size_t ShaderLibrary::ReleaseIdle(double now) {
    return std::erase_if(_programs, [now](const auto& entry) {
        if (now - entry.second.LastUsed <= IDLE_SECONDS) return false;
        // Only programs that were built enter the map, so the id here is not zero.
        glDeleteProgram(entry.second.Id);
        return true;
    });
}

const ShaderLibrary::Program* ShaderLibrary::Compile(unsigned features) {
    std::string defines = "#version 300 es\n";
    for (const FeatureName& known : Features) {
        if (features & known.Bit) defines += std::string("#define ") + known.Define + "\n";
    }
    // Both stages get the same defines, so one bit set describes the whole program.
    const GLuint id = GlProgram::Build(defines + VertexSource, defines + FragmentSource, "ShaderLibrary",
                                       "ShaderLibrary: a 3D program does not link");
    if (!id) {
        _failed.push_back(features);
        return nullptr;
    }
    Program program;
    program.Id = id;
    program.Features = features;
    // Without this stamp a new program would carry time 0 and could be taken for idle at the next
    // sweep.
    program.LastUsed = _now;
    // A uniform that the defines leave out has location -1, and GL ignores writes to that
    // location. Drawing code can therefore set uniforms without asking which effects are on.
    auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    program.Model = at("uModel");
    program.ViewProjection = at("uViewProjection");
    program.MainTexture = at("uMainTex");
    program.MainTextureTransform = at("uMainTexST");
    program.Color = at("uColor");
    program.Emission = at("uEmission");
    program.Alpha = at("uAlpha");
    program.Time = at("uTime");
    program.LightDirection = at("uLightDirection");
    program.LightColor = at("uLightColor");
    program.Ambient = at("uAmbient");
    program.PointCount = at("uPointCount");
    program.PointPositions = at("uPointPositions");
    program.PointColors = at("uPointColors");
    program.PointRanges = at("uPointRanges");
    program.CameraPosition = at("uCameraPosition");
    program.Noise = at("uNoise");
    program.DissolveAmount = at("uDissolve");
    program.EdgeColor = at("uEdgeColor");
    program.EdgeWidth = at("uEdgeWidth");
    program.GlowColor = at("uGlowColor");
    program.GlowIntensity = at("uGlowIntensity");
    program.TintColor = at("uTintColor");
    program.ScrollSpeed = at("uScrollSpeed");
    program.VortexPower = at("uVortexPower");
    program.Height = at("uHeight");
    program.Transparency = at("uTransparency");
    program.Visibility = at("uVisibility");
    program.RippleSpeed = at("uRippleSpeed");
    program.RippleVertical = at("uRippleVertical");
    program.ArtworkTexture = at("uArtwork");
    program.ArtworkWindow = at("uArtWindow");
    program.ArtworkTransform = at("uArtworkST");
    // glUniform writes to the bound program, so it is bound here and stays bound on return.
    // Sampler units are kept by the program and need setting only once: 0 for the main texture, 1
    // for the noise, 2 for the artwork.
    glUseProgram(id);
    glUniform1i(program.MainTexture, 0);
    if (program.Noise >= 0) glUniform1i(program.Noise, 1);
    if (program.ArtworkTexture >= 0) glUniform1i(program.ArtworkTexture, 2);
    // A std::map keeps its nodes in place when others are added, so pointers given out earlier
    // stay valid after this insertion.
    return &_programs.emplace(features, program).first->second;
}

}  // namespace VMR::Platform
