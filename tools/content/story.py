"""The story hunt table (the hunt board's tribeHuntProgress): stage, hunt code, story number.

Hunt code = map + 10 x local hunt index. Story numbers are the marks the story writes into
tutorialState, so they avoid the hub-tutorial marks of their stage: at stage 2 the equipment
tutorial writes 5; at stage 3 the state starts as 123 (marks 1 and 2) and the five hub tutorials
write 3 to 7, leaving 8 and 9. Stage 3 opens with three hunts numbered 1: winning any of them
gives 13, the state at which the first skill tree is granted. They fill the board's three boxes,
so the 8 and 9 hunts only show once the state is 123; a player cannot win them first and skip
the skill tree.
"""

STORY = [
    # stage 2: the first jobs after the training ground
    (2, 11, 1), (2, 21, 2), (2, 51, 3),
    # stage 3: a first big monster opens the skill tree, then two more jobs
    (3, 81, 1), (3, 91, 1), (3, 71, 1), (3, 111, 8), (3, 32, 9),
    (4, 42, 1), (4, 33, 2), (4, 72, 3),      # cave and swamp
    (5, 63, 1), (5, 34, 2), (5, 24, 3),      # swamp and desert
    (6, 74, 1), (6, 25, 2), (6, 75, 3),      # desert and rain forest
    (7, 46, 1), (7, 56, 2), (7, 145, 3),     # volcano and rain forest
    (8, 47, 1), (8, 57, 2), (8, 27, 3),      # snowfields
    (9, 224, 1), (9, 196, 2), (9, 167, 3),   # the three legendary monsters
]


def rows():
    return ["%d-%d-%d" % row for row in STORY]
