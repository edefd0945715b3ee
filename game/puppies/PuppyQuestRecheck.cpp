/*
 * Passes the board's re-check on to the puppy quests, if any.
 */
#include "game/puppies/PuppyQuestRecheck.h"

#include "game/puppies/PuppyQuestManager.h"

namespace wagtide {

void PuppyQuestRecheck::CheckQuestUpdates() {
    if (quests_) quests_->CheckQuestCompletion();
}

}  // namespace wagtide
