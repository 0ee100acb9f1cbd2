#include "game_features/feature_table.h"

namespace velmo::features {
namespace {

struct Threshold {
    int version;
    std::vector<GameFeature> on;
    std::vector<GameFeature> off = {};
};

std::vector<Threshold> thresholds()
{
    return {
        {0, {GameFormatCreatureName, GameMagicEffectU16, GameSpritesAlphaChannel, GameAllowPreWalk, GameMapCache}},
        {750, {GameSoul}},
        {760, {GameLevelU16}},
        {770, {GameLooktypeU16, GameMessageStatements, GameLoginPacketEncryption}},
        {780,
         {GamePlayerAddons, GamePlayerStamina, GameNewFluids, GameMessageLevel, GamePlayerStateU16,
          GameNewOutfitProtocol}},
        {790, {GameWritableDate}},
        {840, {GameProtocolChecksum, GameAccountNames, GameDoubleFreeCapacity}},
        {841, {GameChallengeOnLogin, GameMessageSizeCheck, GameTileAddThingWithStackpos}},
        {854, {GameCreatureEmblems}},
        {860, {GameAttackSeq}},
        {862, {GamePenalityOnDeath}},
        {870, {GameDoubleExperience, GamePlayerMounts, GameSpellList}},
        {910,
         {GameNameOnNpcTrade, GameTotalCapacity, GameSkillsBase, GamePlayerRegenerationTime, GameChannelPlayerList,
          GameEnvironmentEffect, GameItemAnimationPhase}},
        {940, {GamePlayerMarket}},
        {953, {GamePurseSlot, GameClientPing}},
        {960, {GameSpritesU32, GameOfflineTrainingTime}},
        {963, {GameAdditionalVipInfo}},
        {972, {GameDoublePlayerGoodsMoney}},
        {980, {GamePreviewState, GameClientVersion}},
        {981, {GameLoginPending, GameNewSpeedLaw}},
        {984, {GameContainerPagination, GameBrowseField}},
        {1000, {GameThingMarks, GamePVPMode}},
        {1035, {GameDoubleSkills, GameBaseSkillU16}},
        {1036, {GameCreatureIcons, GameHideNpcNames}},
        {1038, {GamePremiumExpiration}},
        {1050, {GameEnhancedAnimations}},
        {1053, {GameUnjustifiedPoints}},
        {1054, {GameExperienceBonus}},
        {1055, {GameDeathType}},
        {1057, {GameIdleAnimations}},
        {1061, {GameOGLInformation}},
        {1071, {GameContentRevision}},
        {1072, {GameAuthenticator}},
        {1074, {GameSessionKey}},
        {1080, {GameIngameStore}},
        {1092, {GameIngameStoreServiceType}},
        {1093, {GameIngameStoreHighlights}},
        {1094, {GameAdditionalSkills, GameLeechAmount}},
        {1100, {GamePrey}},
        {1200,
         {GameColorizedLootValue, GameThingQuickLoot, GameTournamentPackets, GameVipGroups,
          GameEnterGameShowAppearance}},
        {1260, {GameThingQuiver}},
        {1264, {GameThingPodium}},
        {1272, {GameThingUpgradeClassification}},
        {1281,
         {GameForgeSkillStats, GamePlayerFamiliars, GameManaShield},
         {GameEnvironmentEffect, GameItemAnimationPhase}},
        {1290,
         {GameSequencedPackets, GameBosstiary, GameThingClock, GameThingCounter, GameThingPodiumItemType,
          GameDoubleShopSellAmount}},
        {1300, {GameDoubleHealth, GameUshortSpell, GameConcotions, GameAnthem}},
        {1314, {GameDynamicForgeVariables}, {GameTournamentPackets}},
        {1320,
         {GameEffectU16, GameContainerTypes, GameBosstiaryTracker, GamePlayerStateCounter, GameItemAugment,
          GameDynamicBugReporter},
         {GameLeechAmount}},
        {1321, {GameWrapKit, GameContainerFilter}},
        {1332, {GameForgeConvergence}},
        {1410, {GameCharacterSkillStats}, {GameAdditionalSkills, GameForgeSkillStats}},
        {1500, {GameVocationMonk}},
        {1510, {GameProficiency}},
        {1513, {GameNpcWindowRedesign}},
        {1514, {GameEffectSource}},
        {1520, {GameLevelPercentU16, GameTaskboard}},
        {1525, {GameTacticsWithoutFightMode}},
    };
}

} // namespace

void switchFeatures(Features& features, int clientVersion)
{
    for (const Threshold& threshold : thresholds()) {
        if (threshold.version > std::max(clientVersion, 0))
            break;
        for (const GameFeature feature : threshold.on)
            features.set(feature);
        for (const GameFeature feature : threshold.off)
            features.set(feature, false);
    }
}

} // namespace velmo::features
