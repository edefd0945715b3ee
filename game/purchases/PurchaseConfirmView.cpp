/*
 * Builds a dialog from labels and two buttons on a canvas of its own, and hands the caller's two
 * callbacks to those buttons. The constructor does all the work, going from the canvas to the
 * backdrop, the card, its text rows and then the buttons. A tap only runs the callback it was
 * given; nothing here closes the dialog, so the owner must destroy the view once an answer has
 * come.
 */
#include "game/purchases/PurchaseConfirmView.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

constexpr int kConfirmCanvasOrder = 90;

}  // namespace

PurchaseConfirmView::PurchaseConfirmView(const std::string& title, const std::string& price,
                                         std::function<void()> confirm,
                                         std::function<void()> cancel) {
    auto& loc = engine::Localizer();
    engine::SceneObject* root = MakeScreenCanvas("PurchaseConfirm", kConfirmCanvasOrder);
    // The dialog must outlive a scene change while a purchase waits for its answer. In return no
    // scene load removes it: the destructor does.
    engine::Scenes().DontDestroyOnLoad(root);
    root_ = root;
    // The full-screen backdrop takes the taps that miss the card, so the screen underneath cannot
    // be used while the question is open.
    MakeFillPanel(root, "PurchaseBackdrop", PanelLook::Flat(Palette::kDim, 0))->raycastTarget =
        true;
    engine::SceneObject* area = MakeReferenceArea(root, "PurchaseArea");
    engine::Image* card =
        MakePanel(area, "PurchaseCard", {0.5f, 1}, {0, -60}, {1000, 720}, PanelLook::Card());
    engine::SceneObject* cardObject = &card->Object();
    engine::SceneObject* store =
        MakeChild(cardObject, "PurchaseStoreName", {0.5f, 0}, {0, 40}, {900, 60});
    MakeLabel(store, "PurchaseStoreNameText", loc.Translate("PURCHASES/store_name"),
              TextStyle::Caption());
    engine::SceneObject* question =
        MakeChild(cardObject, "PurchaseQuestion", {0.5f, 0}, {0, 110}, {900, 110});
    MakeLabel(question, "PurchaseQuestionText", loc.Translate("PURCHASES/confirm_title"),
              TextStyle::Title().Sized(64));
    engine::SceneObject* titleArea =
        MakeChild(cardObject, "PurchaseTitle", {0.5f, 0}, {0, 230}, {900, 70});
    MakeLabel(titleArea, "PurchaseTitleText", title, TextStyle::Heading());
    engine::SceneObject* priceArea =
        MakeChild(cardObject, "PurchasePrice", {0.5f, 0}, {0, 310}, {900, 110});
    MakeLabel(priceArea, "PurchasePriceText", price, TextStyle::Number().Sized(80));

    ButtonView cancelButton =
        MakeButton(cardObject, "PurchaseCancelButton", loc.Translate("PURCHASES/cancel"),
                   {400, 140}, ButtonKind::Secondary);
    Place(*cancelButton.root, {0, 1}, {50, -50}, {400, 140});
    cancelButton.button->onClick.AddPersistentListener(std::move(cancel));
    ButtonView buyButton =
        MakeButton(cardObject, "PurchaseBuyButton", loc.Translate("PURCHASES/buy"), {460, 140},
                   ButtonKind::Primary);
    // With margins of 50 on a card 1000 wide, cancel spans 50 to 450 and buy spans 490 to 950,
    // leaving a gap of 40. Widening either button by more than that makes them overlap.
    Place(*buyButton.root, {1, 1}, {-50, -50}, {460, 140});
    buyButton.button->onClick.AddPersistentListener(std::move(confirm));
}

PurchaseConfirmView::~PurchaseConfirmView() {
    engine::SceneObject::Destroy(root_.Get());
}

}  // namespace wagtide
