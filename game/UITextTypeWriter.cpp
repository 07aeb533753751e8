#include "UITextTypeWriter.h"

#include "engine/GameObject.h"

namespace wt {

void UITextTypeWriter::Describe(TypeBuilder<UITextTypeWriter>&) {}

void UITextTypeWriter::OnEnable() {
    txt = GetComponent<Text>();
    if (!txt) return;
    story = txt->text;
    txt->text.clear();
    StopAllCoroutines(); // a component re-enabled on an active object must not type twice
    StartCoroutine(PlayText());
}

void UITextTypeWriter::OnDisable() {
    // Interrupted mid-text, the label keeps the whole story, so the next enable types
    // all of it again instead of only the part already shown.
    if (typing_ && txt) txt->text = story;
    typing_ = false;
    StopAllCoroutines();
}

Sequence UITextTypeWriter::PlayText() {
    typing_ = true;
    for (char c : std::string(story)) {
        if (!txt) break;
        txt->text += c;
        co_await WaitForSeconds(kCharacterDelay);
    }
    typing_ = false;
}

} // namespace wt
