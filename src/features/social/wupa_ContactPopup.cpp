/*
 * Takes the target from the form's arguments and, on "OnCheckInfo", looks that player up in the
 * world, asks the server for the equipment and opens the attribute window from the reply. The work
 * is asynchronous: the window opens inside the reply callback, by which time the popup may be
 * gone. A failed request or a broken reply is logged and ends there, without reaching the
 * callback.
 */
#include "features/social/wupa_ContactPopup.h"

#include <exception>
#include <string>
#include <utility>

#include "app/AppGame.h"
#include "buffer/NetBuffer.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "features/social/ContactPopupMessages.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace {
constexpr uint32_t kTextTooFar = 1134;  // FriendForm_TooFar
}

void wupa_ContactPopup::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    // Both are reset first, so an opening with missing or mistyped arguments does not act on the
    // previous target.
    mTargetGuid = ObjGUID();
    m_socialInfo.reset();
    if (!p) return;
    if (const auto* guid = CodeShare::ArgAs<ObjGUID>(p->mArg0)) mTargetGuid = *guid;
    if (const auto* info = CodeShare::ArgAs<SocialCharacterInfo>(p->mArg1)) m_socialInfo = *info;
}

void wupa_ContactPopup::OnCheckInfo() {
    AppGame* game = AppGame::Instance();
    LocatableController* controller = game ? game->GetLocatableController(mTargetGuid) : nullptr;
    std::shared_ptr<Player> player = controller ? controller->GetLocatableShared<Player>() : nullptr;
    if (!player) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTextTooFar, true);
        return;
    }
    // The captured shared pointer keeps the player alive until the reply. The popup's own field is
    // written only if self still resolves, while the window opens either way, since it needs
    // nothing from the popup. The map is copied into the field before it is moved on.
    SendPlayerEquipList(*player, [this, self = plaf::Ref<wupa_ContactPopup>(this), player](EquipMap items) {
        if (self) Dic_PlayerEquip = items;
        CodeShare::PushMainForm("qir_OtherPlayerAttributeForm", std::make_shared<CodeShare::FormParamter>(player, std::move(items)));
    });
}

void wupa_ContactPopup::SendPlayerEquipList(const Player& player, std::function<void(EquipMap)> callback) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgGetOtherPlayerEquipItem request;
    request.target = player.Guid().value;
    session->AsyncRPCInvoke(GameSession::PackMessage(request), [callback = std::move(callback)](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) {
            plaf::Log::Warning("contact popup: the equipment request failed, error " + std::to_string(err));
            return;
        }
        EquipMap items;
        // A short or malformed body throws while being read; catching it here keeps the exception
        // out of the network code and discards the partial map.
        try {
            items = ReadEquipReply(reply);
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("contact popup: a broken equipment reply: ") + e.what());
            return;
        }
        callback(std::move(items));
    });
}

wupa_ContactPopup::EquipMap wupa_ContactPopup::ReadEquipReply(NetBuffer& reply) {
    EquipMap items;
    reply.Read<uint16_t>();
    while (!reply.IsReadableEmpty()) {
        const uint32_t slot = reply.Read<uint32_t>();
        auto prop = std::make_shared<inst_item_prop>();
        prop->Load(reply);
        // The record has been read in full before the entry can be dropped, so the next slot
        // number is still read from the right place. If a slot comes twice, the later item
        // replaces the earlier.
        if (std::shared_ptr<Item> item = Item::FakeFromItemProp(prop)) items[slot] = std::move(item);
    }
    return items;
}

bool wupa_ContactPopup::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnCheckInfo") return false;
    OnCheckInfo();
    return true;
}
