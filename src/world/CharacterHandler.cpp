/*
 * Copies the session's hero pointer once; later changes come through the setter.
 */
#include "world/CharacterHandler.h"

#include "net/XGameSession.h"

CharacterHandler::CharacterHandler(XGameSession& session) : m_hero(session.MyHero) {}
