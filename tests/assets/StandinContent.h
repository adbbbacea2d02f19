/*
 * Gives a test downloaded content without an application container: the label library and a
 * content system feed one addressables service, which is initialised at construction. Nothing is
 * fetched until Download is called.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "assets/AddressablesLibrary.h"
#include "assets/AddressablesService.h"
#include "platform/content/ContentSystem.h"
#include "platform/loop/TestLoop.h"
#include "standin/Standin.h"
#include "utils/RecordFile.h"
#include "support/TestPaths.h"

namespace VMR::Tests {

// The stand-in's content downloaded for a language, behind a content service of its own.
struct StandinContent {
    StandinContent(Platform::TestLoop& loop, Standin::Standin& standin, const std::filesystem::path& persistent)
        : Labels(Core::Utils::RecordFile::Read<Core::Services::Addressables::AddressablesLibrary>(
                     ::VMR::Tests::SourceDir() + "/data/AddressablesLibrary.json", "test")
                     .value_or(Core::Services::Addressables::AddressablesLibrary{})),
          Content(Platform::ContentSystem::Options{standin.ContentUrl(), persistent.string()}),
          Assets(Content, Labels) {
        Assets.Initialize();
        (void)loop;
    }
    // Preparation has to complete before the download begins. False means that either step ran out
    // of frames or that the download itself failed; its result is read only once the task has
    // completed.
    bool Download(Platform::TestLoop& loop, DTO::TcgCommon::LanguageCode language = DTO::TcgCommon::LanguageCode::EN_EN) {
        auto prepare = Assets.PrepareAsync(language);
        if (!loop.RunUntil([&] { return prepare.IsCompleted(); }, 3000)) return false;
        auto download = Assets.DownloadAsync(language);
        return loop.RunUntil([&] { return download.IsCompleted(); }, 6000) && download.Result();
    }

    // Assets is built from the two members above it, so it must stay last.
    Core::Services::Addressables::AddressablesLibrary Labels;
    Platform::ContentSystem Content;
    Core::Services::Addressables::AddressablesService Assets;
};

}  // namespace VMR::Tests
