#!/usr/bin/env python3
"""Writes the stand-in's long scripted duel: the ranked duel's initialise and mulligan steps, then the
start step in the mulligan's answer, then 100 messages of 10 actions each (board inserts and removals, hand
inserts and removals, health, power and turn swaps) pushed after it, so that a test can cut the socket
anywhere in them.

The actions only touch cells and cards the duel holds at that point, so every one of them applies.
Run from the repository root: python3 standin/tools/generate_long_duel.py
"""
import json
import pathlib
import random

DUELS = pathlib.Path(__file__).resolve().parent.parent / "fixtures" / "game" / "duels"
PLAYER, RIVAL = "standin-player", "standin-rival"
MESSAGES, ACTIONS_PER_MESSAGE = 100, 10


def card(uuid, owner):
    return {"uuid": uuid, "catalogId": "S1-FIRE-001", "numbering": 1, "ownerProfileId": owner,
            "power": 3, "cost": 1, "playable": True}


def action(kind, who, key, body):
    return {"type": kind, "initiatorProfileId": who, key: body}


def main():
    ranked = json.loads((DUELS / "ranked.json").read_text())
    rng = random.Random(58)
    board, hand = {}, []
    turn, counter = 1, 0
    messages = [{"type": "STEP", "step": {"type": "START", "start": {
        "playAllowedAt": "2026-01-01T00:00:00Z", "turnEndAt": "2030-01-01T00:00:00Z", "playerHand": []}}}]
    for _ in range(MESSAGES):
        actions = []
        while len(actions) < ACTIONS_PER_MESSAGE:
            who = rng.choice([PLAYER, RIVAL])
            roll = rng.random()
            empty = [(x, y) for x in range(4) for y in range(4) if (x, y) not in board]
            if roll < 0.25 and empty:
                counter += 1
                cell = rng.choice(empty)
                uuid = f"card-l{counter}"
                board[cell] = uuid
                actions.append(action("BOARD_CARD_INSERT", who, "boardCardInsert",
                                      {"card": card(uuid, who), "position": {"x": cell[0], "y": cell[1]}}))
            elif roll < 0.40 and board:
                cell = rng.choice(sorted(board))
                del board[cell]
                actions.append(action("BOARD_CARD_REMOVE", who, "boardCardRemove", {"position": {"x": cell[0], "y": cell[1]}}))
            elif roll < 0.55 and len(hand) < 5:
                counter += 1
                uuid = f"card-l{counter}"
                hand.append(uuid)
                actions.append(action("HAND_CARD_INSERT", PLAYER, "handCardInsert", {"card": card(uuid, PLAYER)}))
            elif roll < 0.65 and hand:
                uuid = hand.pop(rng.randrange(len(hand)))
                actions.append(action("HAND_CARD_REMOVE", PLAYER, "handCardRemove", {"cardUuid": uuid}))
            elif roll < 0.80:
                actions.append(action("HEALTH_UPDATE", who, "healthUpdate",
                                      {"health": rng.randint(1, 20), "isAttack": False}))
            elif roll < 0.93:
                actions.append(action("PLAYABLE_POWER_UPDATE", who, "playablePowerUpdate", {"power": rng.randint(0, 10)}))
            else:
                turn += 1
                actions.append(action("SWAP_TURN", who, "swapTurn", {
                    "turnNumber": turn, "yourTurn": turn % 2 == 1, "isPaused": False, "allowedToPlay": turn % 2 == 1,
                    "turnEndAt": "2030-01-01T00:00:00Z", "yourPlayablePowerEachTurn": 3,
                    "opponentPlayablePowerEachTurn": 3}))
        messages.append({"type": "ACTION", "actions": actions})
    duel = {
        "duelUuid": "duel-standin-long",
        "player": PLAYER,
        "cards": ranked["cards"],
        "join": ranked["join"][:2],
        "commands": {"DuelMulligan": [{"answer": messages[:1], "push": messages[1:]}]},
        "later": {},
    }
    (DUELS / "long.json").write_text(json.dumps(duel, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
