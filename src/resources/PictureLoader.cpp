/*
 * Connects the texture widget to the resource loader. Each request becomes a bundle load whose two
 * callbacks both end in the widget's done function, with true only when an asset arrived.
 */
#include "resources/PictureLoader.h"

#include <memory>
#include <string>

#include "platform/ui/Widget.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"

namespace PictureLoader {

void Install() {
    plaf::TextureWidget::SetLoader([](const std::string& path, std::function<void(bool)> done) {
        ResourceManager* loader = ResourceManager::Instance();
        if (!loader) {
            done(false);
            return;
        }
        // For example "ui/icons/sword.png" gives "sword", so the asset "sword" is requested from
        // the bundle "Texture/sword".
        const std::string name = ResourceLookups::FileNameWithoutExtension(path);
        auto processor = std::make_shared<LoadFinishedProcessor>();
        processor->_callBack = [done](const LoadedObject& obj, LoadFinishedProcessor&) { done(!obj.IsEmpty()); };
        processor->_callBackFail = [done](LoadFinishedProcessor&) { done(false); };
        loader->LoadObjectBundle("Texture/" + name, name, processor);
    });
}

void Uninstall() { plaf::TextureWidget::SetLoader(nullptr); }

} // namespace PictureLoader
