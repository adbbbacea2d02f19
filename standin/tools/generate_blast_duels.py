#!/usr/bin/env python3
"""Writes the stand-in's duels of the wave, the drone and the hack, one per blast and level ("wave-1" to
"hack-3"). The player and the rival each hold the blast at the script's level. The player's first
DuelUseSpecialAttack is answered with its probe, the blast's report and the board's updates it makes (moves,
swaps and removals), then the count update; the hack answers phase 1 with the rival's hand and, at levels 2
and 3, phase 2 with the pick's outcome; the next command is refused with a failed probe. Later batches:
"start", "board", and "opponent-<blast>" (the rival's turn, then its blast of the same level with its
updates).

Boards: the wave's rival cards at (0;2), (3;2) and (1;0) with the player's at (2;2); the drone's rival cards
at (0;0) and (2;2) with the player's at (1;1); the hack's rival card at (0;0) with the player's at (1;1),
the rival's hand "card-h1" and "card-h2". The stolen card of a level-3 hack lands on (3;3).

Run from the repository root: python3 standin/tools/generate_blast_duels.py
"""
import json
import pathlib

DUELS = pathlib.Path(__file__).resolve().parent.parent / "fixtures" / "game" / "duels"
PLAYER, RIVAL = "standin-player", "standin-rival"
CATALOG = "1020110001001-0-SOLVANE-AIR-1-0"
NAMES = {"wave": "SA_GRAVITATIONAL_WAVE", "drone": "SA_DRONE_COMMAND", "hack": "SA_HACK"}


def cell(x, y):
    return {"x": x, "y": y}


def card(uuid, owner, power=3):
    return {"uuid": uuid, "catalogId": CATALOG, "numbering": 1, "ownerProfileId": owner, "power": power, "cost": 1,
            "playable": True}


def action(kind, who, key, body):
    return {"type": kind, "initiatorProfileId": who, key: body}


def actions(*items):
    return {"type": "ACTION", "actions": list(items)}


def probe(success):
    return {"type": "PROBE", "probe": {"type": "REQUEST_RESULT", "requestResult": {"success": success}}}


def participant(profile, name, blast, level, points):
    return {"profileId": profile, "username": name, "level": 7, "healthPoints": 20, "maximumHealthPoints": 20,
            "playablePower": 5, "maximumPlayablePower": 10, "handSize": 4, "discardCost": 2,
            "discardCostUnit": "HEALTH", "discardGain": 1, "discardGainUnit": "PLAYABLE_POWER",
            "avatarId": "AVATAR-001", "avatarFrameId": "FRAME-001", "cardBack": "CARDBACK-001",
            "attackAnimationId": "eta-default", "specialAttackBarId": "bar-default", "emoteIds": ["emote-wave"],
            "specialAttackLevels": [{"name": NAMES[blast], "level": level, "cost": 2, "usesLeft": 2, "usesMax": 2}],
            "rank": {"rank": "GOLD", "points": points}}


def insert(who, uuid, x, y):
    return action("BOARD_CARD_INSERT", who, "boardCardInsert", {"card": card(uuid, who), "position": cell(x, y)})


def move(who, a, b):
    return action("BOARD_CARD_MOVE", who, "boardCardMove", {"initialPosition": cell(*a), "targetPosition": cell(*b)})


def swap(who, a, b):
    return action("BOARD_CARD_SWAP", who, "boardCardSwap", {"initialPosition": cell(*a), "targetPosition": cell(*b)})


def remove(who, at):
    return action("BOARD_CARD_REMOVE", who, "boardCardRemove", {"position": cell(*at)})


def report(who, blast, level, phase=1, **part):
    body = {"name": NAMES[blast], "level": level, "currentPhase": phase,
            "maxPhase": 2 if blast == "hack" and level > 1 else 1}
    body.update(part)
    return action("SPECIAL_ATTACK", who, "specialAttack", body)


def counts(who, blast, level, count):
    return action("SPECIAL_ATTACK_COUNT_UPDATE", who, "specialAttackCountUpdate",
                  {"counts": [{"name": NAMES[blast], "level": level, "count": count, "availableThisTurn": count != 0}]})


def wave(who, level, x, y, direction):
    return report(who, "wave", level, wave={"targetPosition": cell(x, y), "direction": direction})


def drone(who, level, a, b):
    return report(who, "drone", level, drone={"target1Position": cell(*a), "target2Position": cell(*b)})


# What each blast does on the board, per level and side: the report, then the updates in the order they come.
def wave_moves(who, level):
    if who == PLAYER:
        # Row 2 pushed east (level 1 from its west orb, level 3 from the west side), or level 2's cell
        # pushing its neighbour (2;2) north.
        if level == 2:
            return [wave(who, 2, 2, 1, "EAST"), move(who, (2, 2), (2, 3))]
        aim = (0, 2, "EAST") if level == 1 else (0, 0, "EAST")
        moved = [remove(who, (3, 2)), move(who, (2, 2), (3, 2)), move(who, (0, 2), (1, 2))]
        if level == 3:
            moved.append(move(who, (1, 0), (2, 0)))
        return [wave(who, level, *aim), *moved]
    # The rival's: row 2 pushed west (level 3 the whole board), or level 2's empty cell (1;2) pushing
    # (0;2) off the west edge.
    if level == 2:
        return [wave(who, 2, 1, 2, "EAST"), remove(who, (0, 2))]
    aim = (3, 2, "WEST") if level == 1 else (0, 0, "WEST")
    moved = [remove(who, (0, 2)), move(who, (2, 2), (1, 2)), move(who, (3, 2), (2, 2))]
    if level == 3:
        moved.append(move(who, (1, 0), (0, 0)))
    return [wave(who, level, *aim), *moved]


def drone_moves(who, level):
    mine = who == PLAYER
    if level == 1:
        a, b = ((0, 0), (1, 1)) if mine else ((1, 1), (2, 2))
        return [drone(who, 1, a, b), swap(who, a, b)]
    if level == 2:
        a, b = ((0, 0), (3, 3)) if mine else ((1, 1), (3, 0))
        return [drone(who, 2, a, b), move(who, a, b)]
    a, b = ((0, 0), (2, 2)) if mine else ((2, 2), (1, 1))
    return [drone(who, 3, a, b), remove(who, b), move(who, a, b)]


HAND = [card("card-h1", RIVAL), card("card-h2", RIVAL)]


def hack_answers(level):
    answers = [{"answer": [probe(True), actions(report(PLAYER, "hack", level, hack={"opponentHand": HAND}),
                                                counts(PLAYER, "hack", level, 1))]}]
    if level == 2:
        answers.append({"answer": [probe(True), actions(
            action("OPPONENT_HAND_SIZE_UPDATE", PLAYER, "opponentHandSizeUpdate", {"size": 3}))]})
    if level == 3:
        stolen = card("card-h1", PLAYER)
        answers.append({"answer": [probe(True), actions(
            action("OPPONENT_HAND_SIZE_UPDATE", PLAYER, "opponentHandSizeUpdate", {"size": 3}),
            action("BOARD_CARD_INSERT", PLAYER, "boardCardInsert", {"card": stolen, "position": cell(3, 3)}))]})
    return answers


BOARDS = {
    "wave": [insert(RIVAL, "card-w1", 0, 2), insert(PLAYER, "card-w2", 2, 2), insert(RIVAL, "card-w3", 3, 2),
             insert(RIVAL, "card-w4", 1, 0)],
    "drone": [insert(RIVAL, "card-d1", 0, 0), insert(PLAYER, "card-d2", 1, 1), insert(RIVAL, "card-d3", 2, 2)],
    "hack": [insert(RIVAL, "card-k1", 0, 0), insert(PLAYER, "card-k2", 1, 1)],
}
CARDS = {"wave": ["card-w1", "card-w2", "card-w3", "card-w4"], "drone": ["card-d1", "card-d2", "card-d3"],
         "hack": ["card-k1", "card-k2", "card-h1", "card-h2"]}


def duel(blast, level):
    if blast == "hack":
        answers = hack_answers(level)
        rival = [report(RIVAL, "hack", level), counts(RIVAL, "hack", level, 1)]
    else:
        moves = (wave_moves if blast == "wave" else drone_moves)
        answers = [{"answer": [probe(True), actions(*moves(PLAYER, level), counts(PLAYER, blast, level, 1))]}]
        rival = [*moves(RIVAL, level), counts(RIVAL, blast, level, 1)]
    answers.append({"answer": [probe(False)]})
    return {
        "duelUuid": f"duel-standin-{blast}-{level}",
        "player": PLAYER,
        "cards": CARDS[blast],
        "join": [{"type": "STEP", "step": {"type": "INIT", "initialize": {
            "player": participant(PLAYER, "Standin Player", blast, level, 1500),
            "opponent": participant(RIVAL, "Standin Rival", blast, level, 1490),
            "handMaxSize": 3, "duelMode": "HEALTH", "duelType": "RANKED", "youStart": True,
            "playerAllowedToPlay": True, "turnTimeLimit": 60, "turnToAllowSurrender": 2, "playerCanAuto": False,
            "playerCanSpeedUpAnimation": False}}}],
        "commands": {"DuelUseSpecialAttack": answers},
        "later": {
            "start": [{"type": "STEP", "step": {"type": "START", "start": {
                "playAllowedAt": "2026-01-01T00:00:00Z", "turnEndAt": "2030-01-01T00:00:00Z", "playerHand": []}}}],
            "board": [actions(*BOARDS[blast])],
            f"opponent-{blast}": [
                actions(action("SWAP_TURN", RIVAL, "swapTurn", {
                    "turnNumber": 2, "yourTurn": False, "isPaused": False, "allowedToPlay": False,
                    "turnEndAt": "2030-01-01T00:00:00Z", "yourPlayablePowerEachTurn": 3,
                    "opponentPlayablePowerEachTurn": 3})),
                actions(*rival)],
        },
    }


def main():
    for blast in NAMES:
        for level in (1, 2, 3):
            path = DUELS / f"{blast}-{level}.json"
            path.write_text(json.dumps(duel(blast, level), indent=1) + "\n")


if __name__ == "__main__":
    main()
