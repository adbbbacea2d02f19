/*
 * Builds one kind of result from two kinds of records, PvP and PvE, and decides whether the recap
 * is worth opening. Both constructors fill the same level fields; the PvE one sets the rating
 * fields to neutral values, so the display test works for either without knowing the source.
 */
#include "duel/client/models/protocol/steps/ResultStep.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Steps {

ResultStep::ResultStep(const DTO::TcgGame::FResultPvpStep& record, MessageSource source)
    : Source(source),
      IsRanked(record.IsRanked),
      Level(record.Level),
      LevelPercent(record.LevelPercent),
      LevelExpGain(record.LevelExpGain),
      LevelExpTotal(record.LevelExpTotal),
      NextLevelExpRequired(record.NextLevelExpRequired),
      NextLevelExpThreshold(record.NextLevelExpThreshold),
      MmrGain(record.MmrGain),
      MmrGauge(record.MmrGauge),
      ProtectedForTheNextNRanked(record.ProtectedForTheNextNRanked),
      HasBeenProtectedFromRatingLoss(record.HasBeenProtectedFromRatingLoss),
      Rank(record.Rank ? std::make_shared<const Entities::DuelRank>(*record.Rank) : nullptr),
      ChestTypeGain(record.ChestTypeGain),
      EventPointGain(record.EventPointGain),
      FreeGemsGain(record.FreeGemsGain),
      Rewarded(record.Rewarded) {}

// Rank, ChestTypeGain and Rewarded are not listed and so start null or absent; for a PvE result
// the display test thus depends on LevelExpGain alone.
ResultStep::ResultStep(const DTO::TcgGame::FResultPveStep& record, MessageSource source)
    : Source(source),
      IsRanked(false),
      Level(record.Level),
      LevelPercent(record.LevelPercent),
      LevelExpGain(record.LevelExpGain),
      LevelExpTotal(record.LevelExpTotal),
      NextLevelExpRequired(record.NextLevelExpRequired),
      NextLevelExpThreshold(record.NextLevelExpThreshold),
      MmrGain(0),
      MmrGauge(0),
      ProtectedForTheNextNRanked(0),
      HasBeenProtectedFromRatingLoss(false),
      EventPointGain(0),
      FreeGemsGain(0) {}

bool ResultStep::ShouldBeDisplayed() const {
    // A rating loss counts too: an MmrGain of -12 shows the recap, while 0 with no experience goes
    // on to the next tests.
    if (LevelExpGain > 0 || MmrGain != 0) return true;
    // A chest type made of blanks only counts as no chest.
    if (ChestTypeGain && ChestTypeGain->find_first_not_of(" \t\r\n\f\v") != std::string::npos) return true;
    return Rewarded && !Rewarded->empty();
}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Steps
