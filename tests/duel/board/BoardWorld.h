#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "duel/board/world/PlayWorldScene.h"
#include "duel/board/world/board/cards/PlayBoardCardsController.h"
#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/board/world/helpers/PlayCamera.h"
#include "duel/client/DuelTestSupport.h"
#include "duel/hud/PlayHelpersScene.h"
#include "duel/hud/PlayHelpersSceneRecord.h"
#include "duel/root/PlayRootWorld.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "overlays/audio/AudioService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestInput.h"
#include "shell/localization/LocalizationService.h"
#include "support/TempDirectory.h"
#include "support/WrittenTexts.h"
#include "systems/device/PlatformSystem.h"
#include "ui/camera/CameraBindingService.h"

namespace VMR::Tests::DuelTesting {

namespace BoardTesting {
namespace World = Core::Scenes::Main::Play::Branches::World;
namespace StateServices = Core::Scenes::Main::Play::Root::Gameplay::Services;
using Coordinates = Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using Displayer = Core::Scenes::Main::Play::Root::Helpers::PlayCardDisplayer3D;
using DTO::TcgCommon::ActionTypes;
using DTO::TcgGame::FActionMessage;
using DTO::TcgGame::StepTypes;

// Keeps every sound key asked for, in order.
class BoardSounds final : public Core::Services::Audio::AudioService {
public:
    // A loop's handle: stopping it is kept too, unless the recorder has gone (a scene shut down after it).
    class Loop final : public Core::Utils::IVerifiableDisposable {
    public:
        Loop(std::weak_ptr<std::vector<std::string>> stopped, std::string key) : _stopped(std::move(stopped)), _key(std::move(key)) {}
        void Dispose() override {
            if (_disposed) return;
            _disposed = true;
            if (auto stopped = _stopped.lock()) stopped->push_back(_key);
        }
        bool IsDisposed() const override { return _disposed; }

    private:
        std::weak_ptr<std::vector<std::string>> _stopped;
        std::string _key;
        bool _disposed = false;
    };

    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                  std::optional<Core::Services::Audio::AudioLoopTransition> transition,
                                                                  float delay) override {
        Played.push_back(key);
        Times.push_back(Platform::Time::TimeSinceStart());
        Delays.push_back(delay);
        if (key == ThrowOn) throw std::runtime_error("no sound device");
        // Only loops get a handle, as the effects' one-shots need none.
        return transition ? std::make_shared<Loop>(_stopped, key) : nullptr;
    }

private:
    std::shared_ptr<std::vector<std::string>> _stopped = std::make_shared<std::vector<std::string>>();

public:
    // The loops stopped through their handles, in order.
    std::vector<std::string>& Stopped = *_stopped;
    // A key whose request fails, to show what a failing animation costs.
    std::string ThrowOn;
    size_t Count(const std::string& key) const { return static_cast<size_t>(std::count(Played.begin(), Played.end(), key)); }
    std::vector<std::string> Played;
    // The game time of each request; a test that clears the keys leaves these, whose last ones match the keys.
    std::vector<double> Times;
    // The delay each request asked for, alongside the times.
    std::vector<float> Delays;
    // When the key was first asked for from this request of the keys on, if it was.
    std::optional<double> FirstTime(const std::string& key, size_t from = 0) const {
        const size_t offset = Times.size() - Played.size();
        for (size_t i = from; i < Played.size(); ++i)
            if (Played[i] == key) return Times[offset + i];
        return std::nullopt;
    }
};

// Paints nothing; a board change only needs the painting started.
class BoardPaintings final : public Core::Services::Cards::DisplayCardsService {
public:
    BoardPaintings() : DisplayCardsService(NoCollaborators{}) {}
    Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer* displayer, bool, Platform::CancellationToken,
                                      std::optional<bool>, std::optional<bool>, std::optional<Skin>, bool, bool, Progress, bool,
                                      bool) override {
        if (model && model->Uuid == ThrowFor) throw std::runtime_error("no painter");
        ++Paintings;
        LastPainted = displayer;
        return Platform::Task<>();
    }
    int Paintings = 0;
    // Where the last painting went.
    const Core::Services::Cards::ICardDisplayer* LastPainted = nullptr;
    // A card whose painting fails at once.
    std::optional<std::string> ThrowFor;
};

inline DTO::TcgGame::FBoardCoordinates BoardAt(int32_t x, int32_t y) { return DTO::TcgGame::FBoardCoordinates{.X = x, .Y = y}; }

inline FActionMessage BoardRecord(ActionTypes type, const char* initiator) {
    FActionMessage record;
    record.Type = type;
    record.InitiatorProfileId = initiator;
    return record;
}
inline FActionMessage BoardInsertOf(const char* uuid, int32_t x, int32_t y, const char* initiator) {
    auto r = BoardRecord(ActionTypes::BOARD_CARD_INSERT, initiator);
    r.BoardCardInsert = DTO::TcgGame::FBoardCardInsertAction{.Card = CardRecord(uuid), .Position = BoardAt(x, y)};
    return r;
}
inline FActionMessage BoardAttackOf(int32_t fromX, int32_t fromY, int32_t x, int32_t y, int32_t powerDiff, bool capture,
                                    const char* initiator, const char* newOwner) {
    auto r = BoardRecord(ActionTypes::ATTACK, initiator);
    r.Attack = DTO::TcgGame::FAttackAction{.NewOwnerProfileId = newOwner,
                                           .AttackerUuid = "attacker " + std::to_string(fromX) + "," + std::to_string(fromY),
                                           .AttackerCoordinates = BoardAt(fromX, fromY),
                                           .DefenderUuid = "defender " + std::to_string(x) + "," + std::to_string(y),
                                           .DefenderCoordinates = BoardAt(x, y),
                                           .PowerDiff = powerDiff,
                                           .CaptureSuccess = capture};
    return r;
}

// The duel root with the real helpers and world sub-scenes (the others placeholders) on a 1280 x 720
// screen: the duel's camera, the board's tiles and cards as a duel builds them, with the messages given
// to the facade frame by frame.
class BoardWorld : public PlayRootWorld {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    BoardWorld() : BoardWorld("{}") {}
    // The English texts the scenes read, as one category's JSON.
    explicit BoardWorld(const std::string& texts, bool realRecovery = false, bool standinContent = false)
        : PlayRootWorld(realRecovery, standinContent), _texts(_textFolder.Path(), texts) {
        // A key released at the end of an earlier test would reach this one's first frame.
        Platform::Input::Reset();
        Platform::Screen::Reset();
        Platform::Screen::SetSize(WIDTH, HEIGHT);
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        auto& c = Container();
        c.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        c.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Paintings);
        c.BindInterfacesAndSelfTo<Core::Services::Camera::CameraBindingService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>().AsSingle();
        // The helpers' card selection titles its countdowns.
        c.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(_texts);
        // The duel's own texts, as the stand-in serves them.
        std::filesystem::copy_file(SourceDir() + "/standin/fixtures/media/text/en-en/Localization/localization-play-en-en.json",
                                   _textFolder.Path() / Core::Services::Localization::LocalizationUtils::GetFileName(
                                                            DTO::TcgCommon::LanguageCode::EN_EN, "play", true));
        c.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>().AsSingle();
        // The mulligan banner shows each side's blast icons.
        c.Bind<Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>().FromInstance(_blasts);
        const auto helpersRecord = Core::Scenes::Main::Play::Branches::Helpers::PlayHelpersSceneRecord::Load(SourceDir() + "/data");
        Core::Scenes::Main::Play::Branches::Helpers::PlayHelpersScene::Register(World.Scenes(), helpersRecord.value());
        World::PlayWorldScene::Register(World.Scenes());
    }
    ~BoardWorld() override {
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Screen::Reset();
    }

    // Opens a started duel; the participants carry the given card-back keys.
    void Open(std::optional<std::string> playerBack = std::nullopt, std::optional<std::string> opponentBack = std::nullopt,
              bool started = true) {
        Start();
        auto init = Step(1, StepTypes::INIT);
        if (Mode) init.Step->Initialize->DuelMode = *Mode;
        init.Step->Initialize->Player->CardBack = playerBack;
        init.Step->Initialize->Opponent->CardBack = opponentBack;
        // The opponent can hack: its hack's board insert is flagged as one.
        init.Step->Initialize->Opponent->SpecialAttackLevels =
            std::vector{DTO::TcgGame::FSpecialAttackLevel{.Name = DTO::TcgCommon::SpecialAttack::SA_HACK, .Level = 1}};
        Enqueue(std::move(init));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        if (started) {
            Enqueue(Step(++_numbering, StepTypes::START));
            Loop().StepFrames(1);
        }
    }
    void Send(std::vector<FActionMessage> records, MessageSource source = MessageSource::WebSocket) {
        FGameMessage message = Envelope(DTO::TcgGame::MessageTypes::ACTION, ++_numbering, DUEL);
        message.Actions = std::move(records);
        Enqueue(std::move(message), source);
        Loop().StepFrames(1);
    }

    // The numbering of the next message a test scripts itself.
    int32_t NextNumbering() { return ++_numbering; }

    Platform::Scene& WorldScene() { return *SceneOf(std::string(World::PlayWorldScene::NAME)); }
    template <class T>
    T& WorldService() {
        return WorldScene().Container()->Resolve<T>();
    }
    World::Board::Cards::View::PlayBoardCardsController& Cards() { return WorldService<World::Board::Cards::View::PlayBoardCardsController>(); }
    World::Board::Slots::View::PlayBoardSlotsController& Slots() { return WorldService<World::Board::Slots::View::PlayBoardSlotsController>(); }
    World::Helpers::PlayCamera& Cam() { return WorldService<World::Helpers::PlayCamera>(); }
    StateServices::PlayBoardService& Board() { return RootService<StateServices::PlayBoardService>(); }
    Core::Scenes::Main::Play::Root::Helpers::PlayCoordinatesService& Positions() {
        return RootService<Core::Scenes::Main::Play::Root::Helpers::PlayCoordinatesService>();
    }
    World::Helpers::PlayAssetsService& Assets() { return RootService<World::Helpers::PlayAssetsService>(); }
    Displayer* CardAt(int32_t x, int32_t y) { return Cards().Get(Coordinates(x, y)); }
    // The tile's mesh transform, whose local height sinks and bounces.
    Platform::Transform& Tile(int32_t x, int32_t y) { return Slots().GetMesh(Coordinates(x, y))->GetTransform(); }

    // Where the duel camera shows a cell's centre, in screen pixels.
    Platform::Vector2 ScreenOf(int32_t x, int32_t y) {
        const auto point = Cam().GetCamera()->WorldToScreenPoint(Positions().GetPosition(Coordinates(x, y)));
        return {point.x, point.y};
    }
    // The camera's intro done: the pose no longer changes.
    void SettleCamera() { Loop().StepSeconds(2.0); }

    BoardSounds Sounds;
    BoardPaintings Paintings;
    // The duel mode Open starts in; the record's default (the pumpkin event) unless set.
    std::optional<DTO::TcgCommon::DuelMode> Mode;
    // The icons every scene is given; a test may fill them from the shipped sheet.
    Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& BlastsLibrary() { return _blasts; }

private:
    Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary _blasts;
    TempDirectory _textFolder;
    WrittenTexts _texts;
    int32_t _numbering = 1;
};

}  // namespace BoardTesting
}  // namespace VMR::Tests::DuelTesting
