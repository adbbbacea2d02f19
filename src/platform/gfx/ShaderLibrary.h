#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VMR::Platform {

class Material;

// The few GL programs 3D objects are drawn with, each the same source with some effects switched on
// (lighting, dissolve, glow, tint, scrolling, text). A material's shader name picks its effects from the
// read-only data's "Shaders.json"; a material keyword named after an effect ("DISSOLVE") adds it. An
// unknown shader name draws unlit and is logged once.
class ShaderLibrary {
public:
    // Gauge is a UI program effect only: the power gauge's fill, particles, blast look and shine.
    // Vortex swirls the texture around its centre, faster and tighter as "_Power" grows. Height draws a
    // wall's glow from its foot (uv y 0) up to the material's "_Height", fading as it rises. Transparency
    // and Visibility scale the alpha by "_Transparency" / "_Visibility" (1 when unset); Visibility also
    // grows the surface from its centre. HackDownload and HackDisplay are UI effects: the download look
    // revealed by "_Display_01" (rows from the top), "_Display_02" (columns from the left) and
    // "_Download_Bar" (the bar at the foot); the display look opened from its centre by "_Display". Ripple
    // runs soft bands along a strip at "_Speed", across uv x or, with the int "_IsVertical" 1, uv y.
    // ElementIcon is a UI program effect only: an icon's opacity ("_Display_Light"), its element colours
    // ("_Display_Element", a pale silhouette at 0) and its two halves slid apart ("_LeftPart",
    // "_RightPart": their y, in heights of the icon). Artwork lays the texture "_Artwork" over the main
    // one inside the window "_ArtworkRect" (uv left, bottom, right, top; the face inside its rim when unset), its part of
    // the texture given by "_Artwork_ST" (scale, offset).
    enum Feature : unsigned {
        Lit = 1,
        Dissolve = 2,
        Glow = 4,
        Tint = 8,
        Scroll = 16,
        Text = 32,
        Gauge = 64,
        Vortex = 128,
        Height = 256,
        Transparency = 512,
        Visibility = 1024,
        HackDownload = 2048,
        HackDisplay = 4096,
        Ripple = 8192,
        ElementIcon = 16384,
        Artwork = 32768
    };

    // Bound: a program not drawn with for this long is deleted, and compiled again when a screen needs it.
    // The software rasteriser keeps compiled variants and machine code for each program (a few hundred KB
    // to a few MB), so a screen's effects would otherwise stay in memory for the process's life; a screen
    // shown again after that long pays one compile per effect it draws.
    static constexpr double IDLE_SECONDS = 10.0;

    // Point lights a lit program takes, nearest first beyond that count being left out.
    static constexpr int MaxPointLights = 4;

    struct Program {
        unsigned Id = 0;
        // When it was last asked for (see SetTime).
        double LastUsed = 0.0;
        unsigned Features = 0;
        int Model = -1;
        int ViewProjection = -1;
        int MainTexture = -1;
        int MainTextureTransform = -1;
        int Color = -1;
        int Emission = -1;
        int Alpha = -1;
        int Time = -1;
        int LightDirection = -1;
        int LightColor = -1;
        int Ambient = -1;
        int PointCount = -1;
        int PointPositions = -1;
        int PointColors = -1;
        int PointRanges = -1;
        int CameraPosition = -1;
        int Noise = -1;
        int DissolveAmount = -1;
        int EdgeColor = -1;
        int EdgeWidth = -1;
        int GlowColor = -1;
        int GlowIntensity = -1;
        int TintColor = -1;
        int ScrollSpeed = -1;
        int VortexPower = -1;
        int Height = -1;
        int Transparency = -1;
        int Visibility = -1;
        int RippleSpeed = -1;
        int RippleVertical = -1;
        int ArtworkTexture = -1;
        int ArtworkWindow = -1;
        int ArtworkTransform = -1;
    };

    // Reads the shader table from the read-only data folder (every shader unlit when it cannot be read).
    ShaderLibrary();
    ~ShaderLibrary();
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;

    // The program for the material, compiled on first use; null when GL refuses it. The pointer holds
    // until the next ReleaseIdle.
    const Program* For(const Material& material);
    // The clock (seconds) that For stamps the programs it gives with.
    void SetTime(double now) { _now = now; }
    // Whether a program has been idle longer than IDLE_SECONDS at `now` (no GL call).
    bool HasIdle(double now) const;
    // Deletes the programs idle longer than IDLE_SECONDS at `now`; how many went. Needs the context current.
    size_t ReleaseIdle(double now);
    size_t ProgramCount() const { return _programs.size(); }
    // The effects of a shader name, as the table gives them.
    unsigned FeaturesOf(const std::string& shaderName);
    // The same without the log line for an unknown name (0): UI materials mostly name no effect.
    unsigned FeaturesOfQuietly(const std::string& shaderName) const {
        const auto found = _table.find(shaderName);
        return found == _table.end() ? 0u : found->second;
    }

private:
    const Program* Compile(unsigned features);

    std::unordered_map<std::string, unsigned> _table;
    std::vector<std::string> _unknownLogged;
    std::map<unsigned, Program> _programs;
    std::vector<unsigned> _failed;
    double _now = 0.0;
};

}  // namespace VMR::Platform
