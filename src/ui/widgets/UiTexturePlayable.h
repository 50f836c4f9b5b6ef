// A clip behaviour of the timeline sequencer that shows a texture in a texture widget
// while the clip plays.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/Playable.h"
#include "platform/ui/Widget.h"

namespace CodeShare {

class UiTexturePlayable : public plaf::PlayableBehaviour {
public:
    plaf::ExposedReference<plaf::GameObject> UiObject;
    plaf::ExposedReference<plaf::TextureWidget> TexCompRef;
    std::string m_Texture;
    plaf::Ref<plaf::GameObject> _canvasObject;
    plaf::Ref<plaf::TextureWidget> m_texComp;

    void OnGraphStart(const plaf::PlayableGraph& graph) override;
    void OnBehaviourPlay() override;
    void OnBehaviourPause() override;
};

} // namespace CodeShare
