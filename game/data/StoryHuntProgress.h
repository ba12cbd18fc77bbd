#pragma once
// How winning a story hunt of the hunt board advances the profile's tutorialState. A state of 0
// or less is "-1" followed by the 3-digit codes of the random story hunts still open, and the
// won one's block is taken out; a positive state gets the hunt's number as a new leading mark,
// and one mark too many moves it to the next stage alone.
namespace tf {

namespace StoryHuntProgress {

int advance(int tutorialState, int tribueHuntIndex);

}  // namespace StoryHuntProgress
}  // namespace tf
