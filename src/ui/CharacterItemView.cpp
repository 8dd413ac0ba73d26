/*
 * Answers and changes a slot's state straight through the profile, keeping no copy here, so the
 * slot cannot disagree with it. Without a profile nothing is owned or active, and collecting does
 * nothing.
 */
#include "ui/CharacterItemView.h"

#include "data/Profile.h"
#include "services/Analytics.h"

namespace Orvo {

namespace {
void LogEvent(const std::string& name) {
    if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent(name);
}
}  // namespace

bool CharacterItemView::Owned(const std::string& itemId) const {
    const Profile* profile = Profile::Instance();
    return profile && profile->CharacterSkinOwned(itemId);
}

bool CharacterItemView::Active(const std::string& itemId) const {
    const Profile* profile = Profile::Instance();
    return profile && profile->CharacterSkinName() == itemId;
}

void CharacterItemView::SetActive(const std::string& itemId) {
    LogEvent("gun_select_" + itemId);
    if (Profile* profile = Profile::Instance()) profile->SetCharacterSkinName(itemId);
}

void CharacterItemView::Collect(const std::string& itemId) {
    Profile* profile = Profile::Instance();
    if (!profile) return;
    profile->AddCharacterSkin(itemId);
    profile->SetCharacterSkinName(itemId);
    Select();
    // The amount is read after AddCharacterSkin, so the number in the event is the one that
    // follows the unlock.
    LogEvent("skin_unlock_" + std::to_string(profile->CharacterSkinAmount()));
}

}  // namespace Orvo
