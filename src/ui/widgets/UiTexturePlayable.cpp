/*
 * Shows a canvas object with a given texture while the clip plays and hides it on pause.
 * OnGraphStart must run first, as it resolves the two references through the graph for the other
 * methods.
 */
#include "ui/widgets/UiTexturePlayable.h"

namespace CodeShare {

void UiTexturePlayable::OnGraphStart(const plaf::PlayableGraph& graph) {
    _canvasObject = plaf::Ref<plaf::GameObject>(UiObject.Resolve(graph));
    m_texComp = plaf::Ref<plaf::TextureWidget>(TexCompRef.Resolve(graph));
}

void UiTexturePlayable::OnBehaviourPlay() {
    plaf::GameObject* canvas = _canvasObject.Get();
    if (!canvas) return;
    canvas->SetActive(true);
    // The texture widget is optional; without it the canvas is shown as it is.
    if (plaf::TextureWidget* texture = m_texComp.Get()) {
        texture->textureName = m_Texture;
        texture->MarkAsChanged();
    }
}

void UiTexturePlayable::OnBehaviourPause() {
    if (plaf::GameObject* canvas = _canvasObject.Get()) canvas->SetActive(false);
}

} // namespace CodeShare
