/*
 * Splits a grant into shares, one for each flying image, and credits each share to the wallet when
 * its image lands or is cut short. AddWithAnimation first creates all the shares, which puts the
 * whole amount on the owed tally, then all the images, and then launches them one after another.
 * From there the images' callbacks drive the shares, while the routine only waits until all of
 * them are over. Pausing or quitting credits a share early, and its image may still fly on.
 */
#include "services/rewards/AddResourceHelper.hpp"

#include "framework/haptics/ScriptableVibrationProperties.hpp"
#include "home/hud/HUDButton_Resource.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/rewards/FlyingReward.hpp"
#include "services/rewards/OwedResources.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"

#include <numeric>

namespace {

constexpr float kSecondsBetweenImages = 0.007f;
constexpr float kAngleJitter = 0.25f;
constexpr float kShortestFanOut = 0.5f;
constexpr float kSideways = 0.6f;

/// The part of a grant that one image carries. Its routine and its image hold it together, since either may go first.
class Share final : public Referent, public std::enable_shared_from_this<Share> {
public:
    Share(AddResourceHelper& helper, ShopEnum resource, int amount)
        : helper_(helper), resource_(resource), uncredited_(amount) {
        // The amount is on the owed tally from here until Credit takes it off, so a share that
        // never got that far remains there for OwedResources::PayAll.
        OwedResources::Add(resource, amount);
        // The game may never come back, so the save must not wait for the landing.
        Application::PauseChanged.Add(*this, &Share::Credit);
        Application::Quitting.Add(*this, &Share::Credit);
    }

    bool IsOver() const { return isOver_; }

    void CreateImage(FlyingReward& imageTemplate, Vector3 start) {
        // Both callbacks hold the share, and the share holds the image. The image drops its
        // callbacks when it lands or is switched off, which breaks that cycle.
        const auto self = shared_from_this();
        image_ = imageTemplate.CreateWorld(
            helper_.spriteHolder->GetSprite(resource_), start, [self] { self->Land(); }, [self] { self->Finish(); });
    }

    void Launch(Vector3 start, Vector3 fanOut, Ref<HUDButton_Resource_Base> counter) {
        isLaunched_ = true;
        if (isOver_) {
            return;
        }
        image_->MoveAway(fanOut, [image = image_, start, counter] {
            // The counter is tested again because the fan-out takes time. Switching the image off
            // runs its cut-short callback, which credits the share without a flight.
            if (!counter) {
                image->Object().SetActive(false);
                return;
            }
            const Vector3 target = counter->IconPosition().Position();
            image->FlyAway(FlyingReward::ControlPoint(start, target, kSideways), target);
        });
    }

    void CancelUnlessLaunched() {
        if (isLaunched_ || isOver_) {
            return;
        }
        // Switching off an active image already leads to Finish through its callback. The direct
        // call below covers a share whose image was never created, and a second Finish credits
        // nothing.
        if (image_) {
            image_->Object().SetActive(false);
        }
        Finish();
    }

private:
    void Credit() {
        // The amount is zeroed before anything else is called, so a landing, a pause and a quit
        // may come in any order, and only the first of them reaches the wallet.
        if (const int amount = std::exchange(uncredited_, 0); amount != 0) {
            OwedResources::Add(resource_, -amount);
            helper_.Add(resource_, amount);
        }
    }

    void Finish() {
        isOver_ = true;
        Credit();
    }

    void Land() {
        Finish();
        if (helper_.stepVibration) {
            helper_.stepVibration->Vibrate();
        }
    }

    AddResourceHelper& helper_;
    ShopEnum resource_;
    int uncredited_;
    Ref<FlyingReward> image_;
    bool isLaunched_ = false;
    bool isOver_ = false;
};

HUDButton_Resource_Base* FindCounter(ShopEnum resource) {
    for (HUDButton_Resource_Base* counter : Scenes::FindAll<HUDButton_Resource_Base>()) {
        if (counter->ShopEnum() == resource) {
            return counter;
        }
    }
    return nullptr;
}

/// Offsets that spread round a ring, roughly evenly and in no particular order. They are drawn from the cosmetic
/// stream, so that how many images a reward shows never changes what the next chest drops.
std::vector<Vector3> FanOutOffsets(int count) {
    RandomSource& chance = Random::Cosmetic();
    std::vector<int> slots(static_cast<std::size_t>(count));
    std::iota(slots.begin(), slots.end(), 0);
    for (int last = count - 1; last > 0; --last) {
        std::swap(slots[static_cast<std::size_t>(last)], slots[static_cast<std::size_t>(chance.Range(0, last + 1))]);
    }

    std::vector<Vector3> offsets;
    const float step = 360.0f / static_cast<float>(count);
    for (const int slot : slots) {
        // Four images give a step of 90 degrees, so slot 2 falls between 157.5 and 202.5. A jitter
        // of a quarter step each way keeps neighbouring slots at least half a step apart.
        const float angle = step * (static_cast<float>(slot) + chance.Range(-kAngleJitter, kAngleJitter));
        offsets.push_back(Math::RotationZ(angle) * Math::kUp * chance.Range(kShortestFanOut, 1.0f));
    }
    return offsets;
}

}  // namespace

Ref<FlyingReward> AddResourceHelper::GetFlyingRewardTemplate(ShopEnum resource) const {
    for (const PerResourceFlyingReward& entry : perResourceFlyingRewards) {
        // An entry for the resource that has no template is passed over, so a later entry or the
        // default can still supply one.
        if (entry.resource == resource && entry.flyingRewardTemplate) {
            return entry.flyingRewardTemplate;
        }
    }
    return defaultFlyingRewardTemplate;
}

void AddResourceHelper::Add(ShopEnum resource, int amount) {
    resourceHolder->AddAmount(resource, amount, 0);
}

Routine AddResourceHelper::AddWithAnimation(ShopEnum resource, int amount, Vector3 start) {
    return AddWithAnimation(resource, amount, start, defaultCount, defaultInterval, GetFlyingRewardTemplate(resource));
}

Routine AddResourceHelper::AddWithAnimation(ShopEnum resource, int amount, Vector3 start, int count, float /*interval*/,
                                            Ref<FlyingReward> imageTemplate) {
    const Ref<HUDButton_Resource_Base> counter = FindCounter(resource);
    if (!counter || count < 1) {
        Add(resource, amount);
        co_return;
    }

    std::vector<std::shared_ptr<Share>> shares;
    for (int i = 1; i <= count; ++i) {
        // The last share takes the remainder: 10 over 3 images gives 3, 3 and 4, and 2 over 5
        // gives four shares of 0 and one of 2.
        shares.push_back(std::make_shared<Share>(*this, resource, amount / count + (i == count ? amount % count : 0)));
    }
    // This also runs when the routine is destroyed or fails partway. Shares not yet launched are
    // credited then, while launched ones are left to their images.
    const ScopeExit leaveNothingWaiting([&shares] {
        for (const auto& share : shares) {
            Failures::Guard([&] { share->CancelUnlessLaunched(); }, [] { return "Crediting a reward"; });
        }
    });
    for (const auto& share : shares) {
        share->CreateImage(*imageTemplate, start);
    }

    const std::vector<Vector3> offsets = FanOutOffsets(count);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        shares[i]->Launch(start, offsets[i], counter);
        co_await Seconds(kSecondsBetweenImages);
    }
    co_await Until([&shares] { return std::ranges::all_of(shares, &Share::IsOver); });
}
