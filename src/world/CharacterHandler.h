// The holder of the account's character list on the current server, made with the legacy
// session and kept by it (XGameSession::m_CharacterHandler). The character-list message
// replaces the list; the character windows read it. The list's records (GC_CharacterItem)
// belong to the character select window.
#pragma once

#include <memory>
#include <vector>

class GC_CharacterItem;
class Hero;
class XGameSession;

class CharacterHandler {
public:
    using CharacterList = std::vector<std::shared_ptr<GC_CharacterItem>>;

    // MyHero is the session's local player.
    explicit CharacterHandler(XGameSession& session);

    Hero* MyHero() const { return m_hero; }
    void MyHero(Hero* hero) { m_hero = hero; }
    CharacterList& Characters() { return mCharacterListList; }
    const CharacterList& Characters() const { return mCharacterListList; }

private:
    Hero* m_hero = nullptr;
    CharacterList mCharacterListList;
};
