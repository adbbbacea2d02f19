#!/usr/bin/env python3
"""Writes the stand-in's fireball duels, one per level ("fireball-1" to "fireball-3"): the player holds a
fireball of that level (level 1 with one use, level 2 with two, level 3 unlimited), the rival one of the same
level. The first DuelUseSpecialAttack is answered with its probe, the SPECIAL_ATTACK on the cell the command
named in the script (0;0), the hit cards' updates and the count update; the second is refused with a failed
probe. Later batches: "start", "board" (the rival's target at (0;0) with a rival neighbour at (1;0), the
player's card at (0;1), a far rival card at (2;2)), "opponent-fireball" (the rival's turn, then its fireball on
the player's card) and "mage-rune" (a level-2 MAGE rune of the player's card hitting (2;2)).

Run from the repository root: python3 standin/tools/generate_fireball_duels.py
"""
import json
import pathlib

DUELS = pathlib.Path(__file__).resolve().parent.parent / "fixtures" / "game" / "duels"
PLAYER, RIVAL = "standin-player", "standin-rival"
CATALOG = "1020110001001-0-SOLVANE-AIR-1-0"
# Uses left and at most per level; -1 is unlimited.
USES = {1: 1, 2: 2, 3: -1}
# Cells a fireball of the level hits when it falls on (0;0), with the card standing there.
HITS = {1: [("card-f1", 0, 0)], 2: [("card-f1", 0, 0), ("card-f2", 1, 0)],
        3: [("card-f1", 0, 0), ("card-f2", 1, 0), ("card-f4", 2, 2)]}


def cell(x, y):
    return {"x": x, "y": y}


def card(uuid, owner, power=3):
    return {"uuid": uuid, "catalogId": CATALOG, "numbering": 1, "ownerProfileId": owner, "power": power, "cost": 1,
            "playable": True}


def action(kind, who, key, body):
    return {"type": kind, "initiatorProfileId": who, key: body}


def actions(*items):
    return {"type": "ACTION", "actions": list(items)}


def participant(profile, name, level, uses, points):
    return {"profileId": profile, "username": name, "level": 7, "healthPoints": 20, "maximumHealthPoints": 20,
            "playablePower": 5, "maximumPlayablePower": 10, "handSize": 4, "discardCost": 2,
            "discardCostUnit": "HEALTH", "discardGain": 1, "discardGainUnit": "PLAYABLE_POWER",
            "avatarId": "AVATAR-001", "avatarFrameId": "FRAME-001", "cardBack": "CARDBACK-001",
            "attackAnimationId": "eta-default", "specialAttackBarId": "bar-default", "emoteIds": ["emote-wave"],
            "specialAttackLevels": [{"name": "SA_FIREBALL", "level": level, "cost": 2, "usesLeft": uses,
                                     "usesMax": uses}],
            "rank": {"rank": "GOLD", "points": points}}


def fireball(who, level, x, y):
    return action("SPECIAL_ATTACK", who, "specialAttack",
                  {"name": "SA_FIREBALL", "level": level, "currentPhase": 1, "maxPhase": 1,
                   "fireBall": {"targetPosition": cell(x, y)}})


def burnt(who, uuid, power):
    return action("BOARD_CARD_UPDATE", who, "boardCardUpdate",
                  {"cardUuid": uuid, "power": {"basePower": 3, "currentPower": power, "cost": 1},
                   "alterations": [{"type": "BLAST_FIREBALL", "power": power - 3}]})


def counts(who, level, count):
    return action("SPECIAL_ATTACK_COUNT_UPDATE", who, "specialAttackCountUpdate",
                  {"counts": [{"name": "SA_FIREBALL", "level": level, "count": count,
                               "availableThisTurn": count != 0}]})


def probe(success):
    return {"type": "PROBE", "probe": {"type": "REQUEST_RESULT", "requestResult": {"success": success}}}


def duel(level):
    uses = USES[level]
    left = uses - 1 if uses > 0 else uses
    hit = [burnt(PLAYER, uuid, 1) for uuid, _, _ in HITS[level]]
    return {
        "duelUuid": f"duel-standin-fireball-{level}",
        "player": PLAYER,
        "cards": ["card-f1", "card-f2", "card-f3", "card-f4"],
        "join": [{"type": "STEP", "step": {"type": "INIT", "initialize": {
            "player": participant(PLAYER, "Standin Player", level, uses, 1500),
            "opponent": participant(RIVAL, "Standin Rival", level, 1, 1490),
            "handMaxSize": 3, "duelMode": "HEALTH", "duelType": "RANKED", "youStart": True,
            "playerAllowedToPlay": True, "turnTimeLimit": 60, "turnToAllowSurrender": 2, "playerCanAuto": False,
            "playerCanSpeedUpAnimation": False}}}],
        "commands": {"DuelUseSpecialAttack": [
            {"answer": [probe(True), actions(fireball(PLAYER, level, 0, 0), *hit, counts(PLAYER, level, left),
                                             action("PLAYABLE_POWER_UPDATE", PLAYER, "playablePowerUpdate",
                                                    {"power": 3}))]},
            {"answer": [probe(False)]},
        ]},
        "later": {
            "start": [{"type": "STEP", "step": {"type": "START", "start": {
                "playAllowedAt": "2026-01-01T00:00:00Z", "turnEndAt": "2030-01-01T00:00:00Z", "playerHand": []}}}],
            "board": [actions(
                action("BOARD_CARD_INSERT", RIVAL, "boardCardInsert", {"card": card("card-f1", RIVAL), "position": cell(0, 0)}),
                action("BOARD_CARD_INSERT", RIVAL, "boardCardInsert", {"card": card("card-f2", RIVAL), "position": cell(1, 0)}),
                action("BOARD_CARD_INSERT", PLAYER, "boardCardInsert", {"card": card("card-f3", PLAYER), "position": cell(0, 1)}),
                action("BOARD_CARD_INSERT", RIVAL, "boardCardInsert", {"card": card("card-f4", RIVAL), "position": cell(2, 2)}))],
            "opponent-fireball": [
                actions(action("SWAP_TURN", RIVAL, "swapTurn", {
                    "turnNumber": 2, "yourTurn": False, "isPaused": False, "allowedToPlay": False,
                    "turnEndAt": "2030-01-01T00:00:00Z", "yourPlayablePowerEachTurn": 3,
                    "opponentPlayablePowerEachTurn": 3})),
                actions(fireball(RIVAL, level, 0, 1), burnt(RIVAL, "card-f3", 1), counts(RIVAL, level, 0))],
            "mage-rune": [actions(
                action("RUNE_ACTION", PLAYER, "runeAction", {"name": "MAGE", "level": 2, "sourceCardUuid": "card-f3",
                                                             "targetsPositions": [cell(2, 2)]}),
                burnt(PLAYER, "card-f4", 1))],
        },
    }


def main():
    for level in USES:
        path = DUELS / f"fireball-{level}.json"
        path.write_text(json.dumps(duel(level), indent=1) + "\n")


if __name__ == "__main__":
    main()
