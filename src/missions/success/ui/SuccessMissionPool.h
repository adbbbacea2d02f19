/*
 * Declares a list row and the list that reuses such rows for changing models. The row refers to
 * the item that draws it; the list holds the drawing service and the tap subscriptions. Construct
 * has to come before the rows are filled, because ApplyModel paints nothing while the service
 * pointer is null.
 */
#pragma once

#include <functional>

#include "missions/success/SuccessMissionModels.h"
#include "missions/success/ui/SuccessMissionUIWidget.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "ui/pooling/BasePoolEntry.h"
#include "ui/pooling/VerticalListPoolContainer.h"

namespace VMR::Core::Scenes::Transition::Success::Logic {
class SuccessService;
}

namespace VMR::Core::Scenes::Main::Mission::UI {

// One row of the achievements list; the row's item paints the model.
class SuccessMissionsPoolEntry : public Core::UI::BasePoolEntry<Transition::Success::Logic::SuccessMissionModelPtr> {
public:
    SuccessMissionsPoolEntry() = default;
    // The copied Displayer still refers to the original's item until RemapReferences exchanges it.
    SuccessMissionsPoolEntry(const SuccessMissionsPoolEntry& other) : BasePoolEntry(other), Displayer(other.Displayer) {}

    Platform::Handle<Transition::Success::UI::SuccessMissionUIWidget> Displayer;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// The pooled list of the achievements: rows painted by the service, a tap on a row publishing its model.
class SuccessMissionPoolContainer
    : public Core::UI::VerticalListPoolContainer<SuccessMissionsPoolEntry, Transition::Success::Logic::SuccessMissionModelPtr> {
public:
    SuccessMissionPoolContainer() = default;
    // Neither the service pointer nor the tap subscriptions are taken over, so a copy needs its
    // own Construct.
    SuccessMissionPoolContainer(const SuccessMissionPoolContainer& other) : VerticalListPoolContainer(other) {}
    // The tap callbacks capture this; they are cut here, before ClickEvent is destroyed.
    ~SuccessMissionPoolContainer() override { _entryClicks.Dispose(); }

    void Construct(Platform::DiContainer& container);

    Platform::Subject<Transition::Success::Logic::SuccessMissionModelPtr> ClickEvent;

protected:
    void CreateEntry(SuccessMissionsPoolEntry& entry) override;
    void ApplyModel(SuccessMissionsPoolEntry& entry, const Transition::Success::Logic::SuccessMissionModelPtr& previousModel,
                    const Transition::Success::Logic::SuccessMissionModelPtr& model) override;

private:
    // Not owned; null until Construct, and afterwards too if the service could not be resolved.
    Transition::Success::Logic::SuccessService* _missions = nullptr;
    Platform::CompositeDisposable _entryClicks;
};

}  // namespace VMR::Core::Scenes::Main::Mission::UI
