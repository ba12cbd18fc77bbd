"""The story hunt table (the hunt board's tribeHuntProgress): stage, hunt code, story number.

Hunt code = map + 10 x local hunt index. Story numbers are the marks the story writes into
tutorialState, so they avoid the hub-tutorial marks of their stage: at stage 2 the equipment
tutorial writes 5; at stage 3 the state starts as 123 (marks 1 and 2) and the five hub tutorials
write 3 to 7. Stage 3 opens with three hunts numbered 1: winning any of them gives 13, the state at
which the first skill tree is granted. They fill the board's three boxes, so the hunt numbered 8
only shows once the state is 123 and a player cannot win it first and skip the skill tree. Stage 3
has only one such hunt: the hub marks are added without a length check, and 123, five marks and
two story digits would not fit the profile's 32-bit integer.
"""

STORY = [
    # stage 2: the first jobs after the training ground
    (2, 11, 1), (2, 21, 2), (2, 51, 3),
    # stage 3: a first big monster opens the skill tree, then one more job
    (3, 81, 1), (3, 91, 1), (3, 71, 1), (3, 111, 8),
    (4, 42, 1), (4, 33, 2), (4, 72, 3), (4, 32, 4),      # cave and swamp
    (5, 63, 1), (5, 34, 2), (5, 24, 3),      # swamp and desert
    (6, 74, 1), (6, 25, 2), (6, 75, 3),      # desert and rain forest
    (7, 46, 1), (7, 56, 2), (7, 145, 3),     # volcano and rain forest
    (8, 47, 1), (8, 57, 2), (8, 27, 3),      # snowfields
    (9, 224, 1), (9, 196, 2), (9, 167, 3),   # the three legendary monsters
]


def rows():
    return ["%d-%d-%d" % row for row in STORY]
