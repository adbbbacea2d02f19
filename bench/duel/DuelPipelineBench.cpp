// The duel facade's ordered pipeline: 1,000 game messages of a duel (steps, actions of one to four
// records, capture previews and emotes) as their socket texts, arriving in shuffled windows of eight with
// every tenth message twice, read as the socket reads them, ordered, mapped and published; beside
// Boost.JSON's bare parse of the same texts (the baseline of the ratio). And the replay of that duel from
// the current-state answer that a resumption reads, beside the bare parse of that answer. The "frames"
// counter is the number of frames one pass needed. Last, the stand-in's generated long duel of 1,000
// actions through the enricher and the applier into the duel root's state services, observed on every
// grid and value, beside mapping the same actions alone; its "ratio" counter is the one over the other,
// both timed in the same pass.
#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/NetworkStatusService.h"
#include "account/ReconnectionService.h"
#include "account/TimeService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "cards/NetCardService.h"
#include "contracts/common/CommonEnums.h"
#include "contracts/game/GameEnums.h"
#include "contracts/game/operations/DuelGetCurrentStateGQL.h"
#include "contracts/game/records/FActionMessage.h"
#include "contracts/game/records/FBoardCardInsertAction.h"
#include "contracts/game/records/FBoardCoordinates.h"
#include "contracts/game/records/FCardCapturesPreview.h"
#include "contracts/game/records/FCardForDuel.h"
#include "contracts/game/records/FDeckSizeUpdateAction.h"
#include "contracts/game/records/FDuelEvent.h"
#include "contracts/game/records/FEmoteSupplement.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/FHandCardRemoveAction.h"
#include "contracts/game/records/FHealthUpdateAction.h"
#include "contracts/game/records/FPlayablePowerUpdateAction.h"
#include "contracts/game/records/FStepMessage.h"
#include "contracts/game/records/FSupplementMessage.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/mappers/DuelActionMapper.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/mappers/DuelStepMapper.h"
#include "duel/client/mappers/DuelSupplementMapper.h"
#include "duel/client/models/reconnection/DuelReconnectionData.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/gameplay/PlayActionsEnricher.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/services/PlayAffinitiesService.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayFieldService.h"
#include "duel/scene/services/PlayGraveyardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlayRuneService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "net/NetworkSystem.h"
#include "net/websocket/WebSocketSecrets.h"
#include "platform/core/PlatformLog.h"
#include "platform/di/Di.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/ISecretBackend.h"
#include "shell/persistance/PersistanceService.h"
#include "standin/Standin.h"
#include "support/TestPaths.h"
#include "utils/JSON.h"

namespace {

using namespace VMR;
using namespace VMR::Core;
using DTO::TcgCommon::ActionTypes;
using DTO::TcgGame::FActionMessage;
using DTO::TcgGame::FGameMessage;
using DTO::TcgGame::MessageTypes;

// Bounds the length of the generated list, emotes included, and not the numbering. With 1,000 the
// list ends at numbering 959: 3 steps, 56 capture previews, 900 action messages and 41 emotes.
constexpr int MESSAGES = 1000;
constexpr const char* DUEL = "duel-bench";
// The signed-in profile of BenchUser, the player of the initialise step and the owner of the
// stored events all use this one id. They have to stay equal, or the duel no longer belongs to the
// local user.
constexpr const char* LOCAL = "prf-bench-local";
constexpr const char* OPPONENT = "prf-bench-other";

// Fills the container argument that the base services below ask for. Nothing is bound in it, so it
// serves only as long as their lazy dependencies are not resolved. Being a function-local static,
// it outlives each Setup that refers to it.
Platform::DiContainer& Unused() {
    static Platform::DiContainer container;
    return container;
}

// Replaces the user service with one whose user is present from construction, so no sign-in has to
// run before the duel can tell its local side. The empty Inject list lets the container build it
// without dependencies.
class BenchUser final : public Services::User::UserService {
public:
    using Inject = Platform::Deps<>;
    BenchUser()
        : UserService(Platform::Lazy<Services::User::UserNetService>(Unused()),
                      Platform::Lazy<Systems::Analytics::AnalyticsSystem>(Unused())) {
        auto user = std::make_shared<Models::UserModel>();
        user->ProfileId = LOCAL;
        _current.SetValue(std::move(user));
    }
    Platform::ReadOnlyReactiveProperty<UserPtr> CurrentUserRx() const override { return _current.AsReadOnly(); }

private:
    Platform::ReactiveProperty<UserPtr> _current;
};

// A converter that answers at once, as one whose catalogues are loaded does.
class BenchCards final : public Services::Cards::NetCardService {
public:
    using Inject = Platform::Deps<>;
    // Copies the Uuid and nothing else, and has no await of its own. Card conversion therefore
    // adds little more than one allocation per card to the measured time.
    Platform::Task<CardModelPtr> MapAsync(DTO::TcgGame::FCardForDuel dto, Platform::CancellationToken) override {
        auto model = std::make_shared<Services::Cards::CardModel>();
        model->Uuid = dto.Uuid;
        co_return model;
    }
    // An absent list gives an empty result, the same as an empty one. Otherwise there is one model
    // per card, in the order of the input.
    Platform::Task<std::vector<CardModelPtr>> MapListAsync(std::optional<std::vector<DTO::TcgGame::FCardForDuel>> dtos, int,
                                                           Platform::CancellationToken) override {
        std::vector<CardModelPtr> models;
        if (dtos)
            for (const auto& dto : *dtos) {
                auto model = std::make_shared<Services::Cards::CardModel>();
                model->Uuid = dto.Uuid;
                models.push_back(std::move(model));
            }
        co_return models;
    }
};

// Counts requests to reconnect and carries none of them out. The pipeline bench demands a count of
// zero. Setup::Reset leaves the count alone, so a request in one pass also fails the passes after
// it.
class NoReconnection final : public Services::Reconnection::ReconnectionService {
public:
    NoReconnection() : ReconnectionService(Unused()) {}
    void Reconnect() override { ++Count; }
    int Count = 0;
};

// Derives each field from the index, so a given index yields the same card in each call. Card 5,
// for example, belongs to the local side, with power 3 and cost 2; over all indices power stays
// within 3 to 7 and cost within 1 to 4.
DTO::TcgGame::FCardForDuel Card(int i) {
    DTO::TcgGame::FCardForDuel card;
    card.Uuid = "card-" + std::to_string(i);
    card.CatalogId = "S1-FIRE-001";
    card.OwnerProfileId = i % 2 ? LOCAL : OPPONENT;
    card.Power = 3 + i % 5;
    card.Cost = 1 + i % 4;
    return card;
}

// Builds one record of an action message. The kind rotates with numbering plus index, so the
// records of one message are of different kinds: numbering 6 has three records, which are a board
// insert (6 % 6 = 0), a health update and a playable power update. The fill of each case must
// match its Type, because a record carries its payload in the member of that kind.
FActionMessage Record(int numbering, int index) {
    FActionMessage action;
    action.InitiatorProfileId = numbering % 3 ? LOCAL : OPPONENT;
    switch ((numbering + index) % 6) {
        case 0:
            action.Type = ActionTypes::BOARD_CARD_INSERT;
            action.BoardCardInsert = DTO::TcgGame::FBoardCardInsertAction{
                .Card = Card(numbering), .Position = DTO::TcgGame::FBoardCoordinates{.X = numbering % 4, .Y = index % 4}};
            break;
        case 1:
            action.Type = ActionTypes::HEALTH_UPDATE;
            // Runs from 30 down to 1 and starts again, never reaching zero: numbering 29 gives 1
            // and numbering 30 gives 30. The deck size below follows the same formula.
            action.HealthUpdate = DTO::TcgGame::FHealthUpdateAction{.Health = 30 - numbering % 30};
            break;
        case 2:
            action.Type = ActionTypes::PLAYABLE_POWER_UPDATE;
            action.PlayablePowerUpdate = DTO::TcgGame::FPlayablePowerUpdateAction{.Power = numbering % 10};
            break;
        case 3:
            action.Type = ActionTypes::HAND_CARD_REMOVE;
            // Names the card by the numbering of its message, as Card does, so an insert and a
            // removal within one message mean the same card.
            action.HandCardRemove = DTO::TcgGame::FHandCardRemoveAction{.CardUuid = "card-" + std::to_string(numbering)};
            break;
        case 4:
            action.Type = ActionTypes::DECK_SIZE_UPDATE;
            action.DeckSizeUpdate = DTO::TcgGame::FDeckSizeUpdateAction{.Size = 30 - numbering % 30};
            break;
        default:
            action.Type = ActionTypes::SWAP_TURN;
            action.SwapTurn.emplace();
            action.SwapTurn->YourTurn = numbering % 2 == 0;
            break;
    }
    return action;
}

// The duel in numbering order; emotes are unnumbered and come between the others.
std::vector<FGameMessage> Duel() {
    std::vector<FGameMessage> messages;
    // The loop ends on the size of the list, since an emote adds a message without using up a
    // numbering. The numbered messages therefore run from 1 without a gap, which an ordered
    // pipeline needs in order to get through to the end.
    for (int numbering = 1; static_cast<int>(messages.size()) < MESSAGES; ++numbering) {
        FGameMessage message;
        message.DuelUuid = DUEL;
        message.Numbering = numbering;
        // The first three numberings are the steps that open a duel: initialise, mulligan and
        // start. Setup::Drain waits for the start step separately, because steps are not part of
        // the published count.
        if (numbering <= 3) {
            message.Type = MessageTypes::STEP;
            DTO::TcgGame::FStepMessage step;
            if (numbering == 1) {
                step.Type = DTO::TcgGame::StepTypes::INIT;
                step.Initialize.emplace();
                step.Initialize->DuelUuid = DUEL;
                step.Initialize->Player.emplace();
                step.Initialize->Player->ProfileId = LOCAL;
                step.Initialize->Opponent.emplace();
                step.Initialize->Opponent->ProfileId = OPPONENT;
            } else if (numbering == 2) {
                step.Type = DTO::TcgGame::StepTypes::MULLIGAN;
                step.Mulligan.emplace();
                step.Mulligan->DiscardsCountLimit = 2;
            } else {
                step.Type = DTO::TcgGame::StepTypes::START;
                step.Start.emplace();
                step.Start->PlayerHand = std::vector<DTO::TcgGame::FCardForDuel>{Card(5), Card(6), Card(7), Card(8)};
            }
            message.Step = std::move(step);
        } else if (numbering % 17 == 0) {
            // Falls on numberings 17, 34 and so on up to 952. Previews are numbered like actions,
            // so they take their place in the order, unlike the emotes further down.
            message.Type = MessageTypes::SUPPLEMENT;
            DTO::TcgGame::FSupplementMessage supplement;
            supplement.Type = DTO::TcgGame::SupplementTypes::CAPTURE_PREVIEW;
            supplement.CapturesPreview.emplace();
            supplement.CapturesPreview->Preview.emplace();
            DTO::TcgGame::FCardCapturesPreview preview;
            preview.CardUuid = "card-" + std::to_string(numbering);
            supplement.CapturesPreview->Preview->push_back(preview);
            message.Supplement = std::move(supplement);
        } else {
            message.Type = MessageTypes::ACTION;
            message.Actions.emplace();
            // One to four records by numbering: 8 gives one, 5 gives two and 7 gives four.
            // PublishedCount adds up these records, so a change here carries over to the expected
            // total by itself.
            for (int i = 0; i < 1 + numbering % 4; ++i) message.Actions->push_back(Record(numbering, i));
        }
        messages.push_back(std::move(message));
        // The second condition keeps the list at exactly MESSAGES entries when a multiple of 23
        // fills the last place. With a limit of 23, for instance, the emote would otherwise become
        // the 24th message.
        if (numbering % 23 == 0 && static_cast<int>(messages.size()) < MESSAGES) {
            FGameMessage emote;
            emote.Type = MessageTypes::SUPPLEMENT;
            // The numbering is left unset on purpose: an emote has no place in the order, so the
            // numbered messages around it must not wait for it.
            emote.DuelUuid = DUEL;
            DTO::TcgGame::FSupplementMessage supplement;
            supplement.Type = DTO::TcgGame::SupplementTypes::EMOTE;
            supplement.Emote = DTO::TcgGame::FEmoteSupplement{.EmoteId = "wave", .IsYours = false};
            emote.Supplement = std::move(supplement);
            messages.push_back(std::move(emote));
        }
    }
    return messages;
}

std::string Text(const FGameMessage& message) {
    std::string json;
    Utils::JSON::TrySerialize(message, json);
    return json;
}

// Arrival order: the messages after the initialise step shuffled within windows of eight, every tenth
// one arriving a second time later in its window.
const std::vector<std::string>& Arrivals() {
    // Built once, at the first call, so the parse bench and the pipeline bench read the very same
    // texts and the generation stays out of the timed passes. The fixed seed makes the order
    // repeat from run to run of one build.
    static const std::vector<std::string> arrivals = [] {
        const auto duel = Duel();
        std::vector<std::string> texts;
        std::mt19937 random(44);
        // The initialise step goes in first and outside the windows, so it is at the head of each
        // pass. The mulligan and start steps are in the first window and may arrive in any order
        // among its messages.
        texts.push_back(Text(duel.front()));
        for (size_t start = 1; start < duel.size(); start += 8) {
            std::vector<std::string> window;
            for (size_t i = start; i < std::min(duel.size(), start + 8); ++i) {
                window.push_back(Text(duel[i]));
                // Repeats indices 10, 20 and so on up to 990, which makes 99 repeats and 1,099
                // texts in all. No emote is among them: the k-th emote sits at index 24k - 1,
                // which is odd. That matters, as an emote has no numbering by which a repeat could
                // be told, and a second one could push the published count past the expected one.
                if (i % 10 == 0) window.push_back(window.back());
            }
            std::shuffle(window.begin(), window.end(), random);
            texts.insert(texts.end(), window.begin(), window.end());
        }
        return texts;
    }();
    return arrivals;
}

// The current-state answer's data member of a resumption, the whole duel stored for the local player.
const std::string& CurrentStateText() {
    static const std::string text = [] {
        std::string events;
        // The events are serialised on their own first and then stored as a string inside the
        // answer, so the second serialisation escapes them. A reader has to parse twice, while the
        // bare parse of the baseline sees the events as one long string value.
        Utils::JSON::TrySerialize(Duel(), events);
        DTO::TcgGame::DuelGetCurrentStateGQL::Response response;
        response.DuelGetCurrentState.emplace();
        response.DuelGetCurrentState->DuelEvents =
            std::vector<DTO::TcgGame::FDuelEvent>{{.PlayerProfileId = std::string(LOCAL), .Events = events}};
        std::string json;
        Utils::JSON::TrySerialize(response, json);
        return json;
    }();
    return text;
}

// The facade with its real collaborators; nothing is connected, the messages are handed in.
struct Setup {
    // The order matters: the server has to run before its addresses are read, the config has to be
    // filled before the network system is built from it, and the bindings have to be complete
    // before the container starts. The subscriptions come last, as they resolve services from the
    // started container.
    Setup() {
        // Discards log output for the lifetime of the setup, so that writing it does not count in
        // the timings. The destructor takes this sink away again.
        Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
        std::string error;
        if (!Server.Start(error)) throw std::runtime_error(error);
        Config.ApiGraphQLFormat = Server.ApiGraphQLUrl();
        Config.GameGraphQLFormat = Server.GameGraphQLUrl();
        Config.ApiWSFormat = Server.ApiSocketUrl();
        Config.GameWSFormat = Server.GameSocketUrl();
        Network = std::make_unique<Systems::Network::NetworkSystem>(Config, Persistance);
        Network->Initialize();
        Container.Bind<Systems::Network::NetworkConfig>().FromInstance(Config);
        Container.Bind<Systems::Network::WebSocket::WebSocketSecrets>().FromInstance(Secrets);
        Container.Bind<Systems::Network::NetworkSystem>().FromInstance(*Network);
        Container.Bind<Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        Container.Bind<Systems::Persistance::PersistanceSystem>().FromInstance(Persistance);
        Container.Bind<Services::User::UserService>().To<BenchUser>();
        Container.Bind<Services::Cards::NetCardService>().To<BenchCards>();
        Container.Bind<Services::Duel::DuelParameters>().FromInstance(Parameters);
        Container.Bind<Services::Reconnection::ReconnectionService>().FromInstance(Reconnection);
        Container.BindInterfacesAndSelfTo<Services::Persistance::PersistanceService>().AsSingle();
        Container.BindInterfacesAndSelfTo<Services::Duel::DuelStatusService>().AsSingle();
        Container.BindInterfacesAndSelfTo<Services::Network::NetworkStatusService>().AsSingle();
        Container.BindInterfacesAndSelfTo<Services::Network::WebSocketService>().AsSingle();
        Container.BindInterfacesAndSelfTo<Services::Time::TimeService>().AsSingle();
        Container.Bind<Services::Duel::Mappers::DuelStepMapper>().AsSingle();
        Container.Bind<Services::Duel::Mappers::DuelActionMapper>().AsSingle();
        Container.Bind<Services::Duel::Mappers::DuelSupplementMapper>().AsSingle();
        Container.Bind<Services::Duel::Mappers::DuelLobbyMapper>().AsSingle();
        // No popup layer listens: the duel-closure popup of a command is never asked for here.
        Container.Bind<Scenes::Context::Popup::PopupService>().AsSingle();
        Container.BindInterfacesAndSelfTo<Services::Duel::DuelFacade>().AsSingle();
        Container.AttachToLoop(Loop.Loop());
        Container.Start();
        auto& facade = Facade();
        // Fires for each record and not for each message, so an action message of four records
        // adds four. PublishedCount counts in the same way, and the two must stay in step.
        Subscriptions.Add(facade.ActionEvent().Subscribe([this](const auto&) { ++Published; }));
        Subscriptions.Add(facade.SupplementEvent().Subscribe([this](const auto&) { ++Published; }));
        Subscriptions.Add(Status().Start().Subscribe([this](const auto& step) { Started = step != nullptr; }));
    }
    // Takes things down in the reverse of their use: first the callbacks that hold this object,
    // then the services, then the network system they work with, and last the server it points at.
    ~Setup() {
        Subscriptions.Dispose();
        Container.Dispose();
        Network->Dispose();
        Server.Stop();
        Platform::PlatformLog::SetSink(nullptr);
    }

    Services::Duel::DuelFacade& Facade() { return Container.Resolve<Services::Duel::DuelFacade>(); }
    Services::Duel::DuelStatusService& Status() { return Container.Resolve<Services::Duel::DuelStatusService>(); }

    // Prepares for another pass over the same duel, whose numberings start at 1 again. The
    // counters are zeroed after the two Clear calls, so whatever those calls publish does not
    // count towards the next pass.
    void Reset() {
        Facade().Clear();
        Status().Clear();
        Published = 0;
        Started = false;
    }
    // Steps frames until the whole duel is published; the frames it took.
    int64_t Drain(size_t expected) {
        // The limit of 100,000 frames ends a pass that is stuck instead of letting it hang.
        // Reaching it is not reported here, so callers compare Published with the expected count
        // afterwards. The result is 0 when everything was published before the first step.
        const auto first = Loop.GetTime().FrameCount;
        while ((Published < expected || !Started) && Loop.GetTime().FrameCount - first < 100000) Loop.Step();
        return Loop.GetTime().FrameCount - first;
    }

    // Declared first because the server is built on its io context, and because members are
    // destroyed in reverse order, so the loop outlives all that runs on it.
    Platform::TestLoop Loop;
    Standin::Standin Server{Loop.Io(), {}};
    Systems::Persistance::CredentialStore Credentials{
        "dev1", []() -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> { co_return nullptr; }};
    Systems::Persistance::PersistanceSystem Persistance{Credentials, "", "dev1"};
    Systems::Network::NetworkConfig Config;
    Systems::Network::WebSocket::WebSocketSecrets Secrets;
    std::unique_ptr<Systems::Network::NetworkSystem> Network;
    Services::Duel::DuelParameters Parameters;
    NoReconnection Reconnection;
    // Declared after the objects bound into it by instance, and so destroyed before them. A new
    // bound member belongs above this line.
    Platform::DiContainer Container;
    Platform::CompositeDisposable Subscriptions;
    size_t Published = 0;
    bool Started = false;
};

// Actions and supplements that reach the subscribers once the duel is through.
size_t PublishedCount() {
    // Comes to 2,347 for the current duel: 2,250 action records, 56 capture previews and 41
    // emotes. Steps are left out, and repeats do not appear, since the count is taken from the
    // duel and not from its arrivals.
    size_t count = 0;
    for (const auto& message : Duel()) {
        if (message.Type == MessageTypes::ACTION) count += message.Actions->size();
        if (message.Type == MessageTypes::SUPPLEMENT) ++count;
    }
    return count;
}

void BM_DuelStream_BoostJsonParse(benchmark::State& state) {
    const auto& texts = Arrivals();
    for (auto _ : state)
        for (const auto& text : texts) {
            // The parsed value dies within the loop, so the baseline includes freeing its tree as
            // well as building it.
            auto value = boost::json::parse(text);
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_DuelStream_BoostJsonParse)->Unit(benchmark::kMicrosecond);

void BM_DuelStream_FacadePipeline(benchmark::State& state) {
    Setup setup;
    // The texts and the expected count are made ahead of the loop, which keeps the generation of
    // the duel out of the measured time. The reset, the reading and the frames of each pass are
    // all inside it.
    const auto& texts = Arrivals();
    const size_t expected = PublishedCount();
    int64_t frames = 0;
    for (auto _ : state) {
        setup.Reset();
        for (const auto& text : texts) {
            FGameMessage message;
            if (!Utils::JSON::TryDeserialize(text, message)) state.SkipWithError("a text did not read");
            setup.Facade().Enqueue(std::move(message), Services::Duel::MessageSource::WebSocket);
        }
        frames += setup.Drain(expected);
        // Tests for equality, so a message published twice fails the pass just as a lost one does.
        // A wish to reconnect fails it too, because the shuffled windows leave no real gap in the
        // numbering.
        if (setup.Published != expected || setup.Reconnection.Count != 0) state.SkipWithError("the duel did not go through");
    }
    // Counts arrivals, repeats included, so the rate is per text read and can be set directly
    // beside that of the bare parse.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DuelStream_FacadePipeline)->Unit(benchmark::kMicrosecond);

void BM_DuelReplay_BoostJsonParse(benchmark::State& state) {
    const auto& text = CurrentStateText();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    // Reports bytes where the stream benches report items, because the whole duel is a single text
    // here.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DuelReplay_BoostJsonParse)->Unit(benchmark::kMicrosecond);

void BM_DuelReplay_Facade(benchmark::State& state) {
    Setup setup;
    const auto& text = CurrentStateText();
    const size_t expected = PublishedCount();
    int64_t frames = 0;
    for (auto _ : state) {
        setup.Reset();
        DTO::TcgGame::DuelGetCurrentStateGQL::Response response;
        if (!Utils::JSON::TryDeserialize(text, response) || !response.DuelGetCurrentState ||
            !response.DuelGetCurrentState->DuelEvents)
            state.SkipWithError("the answer did not read");
        Services::Duel::Models::Reconnection::DuelReconnectionData data;
        for (const auto& event : *response.DuelGetCurrentState->DuelEvents)
            data.AddPlayer(event.PlayerProfileId.value_or(""), event.Events.value_or(""));
        setup.Facade().SetPlayReady();
        // The task is kept and not awaited: the frames stepped by Drain are what carry it forward.
        // It must have completed by the time the last message is published, which the check below
        // demands.
        auto replay = setup.Facade().SetReconnectionAsync(std::move(data), {});
        frames += setup.Drain(expected);
        if (!replay.IsCompleted() || setup.Published != expected) state.SkipWithError("the replay did not go through");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DuelReplay_Facade)->Unit(benchmark::kMicrosecond);


// The stand-in's long duel as its socket carries it: the initialise and mulligan steps, the start step of
// the mulligan's answer, then its 100 pushed messages, numbered in that order, with this bench's sides.
std::vector<FGameMessage> LongDuelMessages() {
    std::ifstream file(VMR::Tests::SourceDir() + "/standin/fixtures/game/duels/long.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    std::string text = buffer.str();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"standin-player", LOCAL}, {"standin-rival", OPPONENT}})
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    const auto script = boost::json::parse(text).as_object();
    const auto& mulligan = script.at("commands").at("DuelMulligan").as_array().at(0).as_object();
    // Copies the messages out of the constant script, since the loop below edits them. The order
    // of the three insertions decides the numbering: join first, then the answer, then the pushes.
    std::vector<boost::json::value> values(script.at("join").as_array().begin(), script.at("join").as_array().end());
    values.insert(values.end(), mulligan.at("answer").as_array().begin(), mulligan.at("answer").as_array().end());
    values.insert(values.end(), mulligan.at("push").as_array().begin(), mulligan.at("push").as_array().end());
    std::vector<FGameMessage> messages;
    int numbering = 0;
    for (auto& value : values) {
        auto& object = value.as_object();
        object["duelUuid"] = DUEL;
        object["numbering"] = ++numbering;
        // The initialise step carries the duel id a second time inside its own record, and both
        // have to name the same duel.
        if (object.at("type") == "STEP" && object.at("step").at("type") == "INIT")
            object["step"].as_object()["initialize"].as_object()["duelUuid"] = DUEL;
        FGameMessage message;
        if (!Utils::JSON::TryDeserialize(boost::json::serialize(value), message)) throw std::runtime_error("a long duel message did not read");
        messages.push_back(std::move(message));
    }
    return messages;
}

// The duel root's state services, the enricher and the applier, in a container under the facade's, with
// an observer on every grid and value they hold; each pass starts from a new one.
struct LongDuelRoot {
    // Takes the setup's container as parent, so the facade, the mappers and the card converter
    // come from there while the state below is new. The setup has to outlive this object. The
    // callbacks hold its address, so it must stay where it was built.
    explicit LongDuelRoot(Setup& setup) : Container(&setup.Container) {
        namespace Root = Scenes::Main::Play::Root;
        namespace State = Root::Gameplay::Services;
        auto& c = Container;
        c.Bind<Root::Helpers::PlayDelayService>().AsSingle();
        c.BindInterfacesAndSelfTo<State::PlaySwapTurnService>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<State::PlayParticipantsService>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<State::PlayBoardService>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<State::PlayFieldService>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<State::PlayHandService>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<State::PlayAffinitiesService>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<State::PlayBlastService>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<State::PlayTotemsService>().AsSingle().NonLazy();
        c.Bind<State::PlayGraveyardService>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<State::PlayRuneService>().AsSingle();
        c.BindInterfacesAndSelfTo<Root::Gameplay::PlayActionsApplier>().AsSingle().NonLazy();
        // Nothing in this bench resolves the enricher, so NonLazy is what brings it into being
        // when the container starts. Without it there would be no step between the facade's
        // actions and the applier.
        c.BindInterfacesAndSelfTo<Root::Gameplay::PlayActionsEnricher>().AsSingle().NonLazy();
        // Shares the loop of the setup, so one Step drives both the facade and the services of
        // this root.
        c.AttachToLoop(setup.Loop.Loop());
        c.Start();
        // All the subscriptions below copy this one callback and raise the same counter. Observed
        // is thus a total over all of them, and whatever is sent on subscribing counts as well.
        const auto count = [this](const auto&) { ++Observed; };
        auto& board = c.Resolve<State::PlayBoardService>();
        auto& totems = c.Resolve<State::PlayTotemsService>();
        auto& hand = c.Resolve<State::PlayHandService>();
        auto& participants = c.Resolve<State::PlayParticipantsService>();
        auto& turn = c.Resolve<State::PlaySwapTurnService>();
        Subscriptions.Add(board.Cards().EditEvent().Subscribe(count));
        Subscriptions.Add(board.Cards().MoveEvent().Subscribe(count));
        Subscriptions.Add(board.Cards().SwapEvent().Subscribe(count));
        Subscriptions.Add(totems.Totems().EditEvent().Subscribe(count));
        Subscriptions.Add(totems.Roots().EditEvent().Subscribe(count));
        Subscriptions.Add(hand.Cards().ObserveAdd().Subscribe(count));
        Subscriptions.Add(hand.Cards().ObserveRemove().Subscribe(count));
        Subscriptions.Add(hand.Cards().ObserveReplace().Subscribe(count));
        Subscriptions.Add(hand.OpponentHandSize().Subscribe(count));
        Subscriptions.Add(participants.PlayerState().Subscribe(count));
        Subscriptions.Add(participants.OpponentState().Subscribe(count));
        Subscriptions.Add(turn.SwapTurn().Subscribe(count));
        Subscriptions.Add(c.Resolve<State::PlayFieldService>().Field().Subscribe(count));
        // Counted apart from Observed, as Applied decides when a pass is over: the bench steps
        // frames until it equals the number of records.
        Subscriptions.Add(c.Resolve<Root::Gameplay::PlayActionsApplier>().ApplyEvent().Subscribe([this](const auto&) { ++Applied; }));
    }
    ~LongDuelRoot() {
        Subscriptions.Dispose();
        Container.Dispose();
    }

    Platform::DiContainer Container;
    Platform::CompositeDisposable Subscriptions;
    size_t Observed = 0;
    size_t Applied = 0;
};

// Each pass times two stretches with its own clock, the mapping alone and then the full way
// through the root. The time that the library reports covers both together, so the cost of either
// one is read from the counters.
void BM_LongDuel_EnrichAndApplyAgainstMapping(benchmark::State& state) {
    Setup setup;
    const auto messages = LongDuelMessages();
    std::vector<FActionMessage> records;
    for (const auto& message : messages)
        if (message.Actions) records.insert(records.end(), message.Actions->begin(), message.Actions->end());
    // The applied count, the item rate and the comparison with mapping all rest on this number, so
    // a changed fixture is reported instead of quietly shifting the results.
    if (records.size() != 1000) state.SkipWithError("the long duel does not hold 1,000 actions");
    auto& mapper = setup.Container.Resolve<Services::Duel::Mappers::DuelActionMapper>();
    double mapping = 0, pipeline = 0;
    size_t observed = 0;
    for (auto _ : state) {
        setup.Reset();
        // Mapping alone, with the initialise step held as the mapper reads its sides from it.
        auto begin = std::chrono::steady_clock::now();
        for (const auto& record : records) {
            // With cards answered at once, a record is not expected to need frames of its own. The
            // loop below steps only while a mapping is still pending.
            auto mapped = mapper.MapAsync(record, Services::Duel::MessageSource::WebSocket, {});
            while (!mapped.IsCompleted()) setup.Loop.Step();
            benchmark::DoNotOptimize(mapped.Result());
        }
        mapping += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

        state.PauseTiming();
        setup.Reset();
        // The state services keep the board, hands and values that a duel leaves behind, so each
        // pass gets a new root. Building it is kept out of both clocks: the library's is paused,
        // and begin is taken anew afterwards.
        auto root = std::make_unique<LongDuelRoot>(setup);
        setup.Facade().SetPlayReady();
        state.ResumeTiming();
        begin = std::chrono::steady_clock::now();
        // Passes the messages without moving them, because the same list serves each pass. The
        // cost of copying them is thus part of the pipeline time.
        for (const auto& message : messages) setup.Facade().Enqueue(message, Services::Duel::MessageSource::WebSocket);
        for (int frames = 0; root->Applied < records.size() && frames < 100000; ++frames) setup.Loop.Step();
        pipeline += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (root->Applied != records.size()) state.SkipWithError("not every action was applied");
        observed += root->Observed;
        state.PauseTiming();
        // Destroyed while the timing is paused and before the next pass resets the facade, so the
        // old root does not hear of that reset.
        root.reset();
        state.ResumeTiming();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["mapping_us"] = mapping / passes * 1e6;
    // Seconds summed over all passes become microseconds for one: 0.5 s over 100 passes gives
    // 5,000. The ratio needs no such division, since the number of passes cancels out: 0.5 s
    // against 0.2 s of mapping gives 2.5.
    state.counters["pipeline_us"] = pipeline / passes * 1e6;
    state.counters["ratio"] = mapping > 0 ? pipeline / mapping : 0;
    state.counters["observed"] = static_cast<double>(observed) / passes;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}
BENCHMARK(BM_LongDuel_EnrichAndApplyAgainstMapping)->Unit(benchmark::kMicrosecond);

}  // namespace
