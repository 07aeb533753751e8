#include "UITextTypeWriter.h"

#include "engine/GameObject.h"

namespace wt {

void UITextTypeWriter::Describe(TypeBuilder<UITextTypeWriter>&) {}

void UITextTypeWriter::OnEnable() {
    txt = GetComponent<Text>();
    if (!txt) return;
    // The partly typed story, untouched while hidden, goes on; any other text is a new story.
    const bool goesOn = typing_ && txt->text == story.substr(0, typed_);
    if (!goesOn) {
        story = txt->text;
        typed_ = 0;
        txt->text.clear();
    }
    StopAllCoroutines(); // a component re-enabled on an active object must not type twice
    StartCoroutine(PlayText());
}

void UITextTypeWriter::OnDisable() { StopAllCoroutines(); }

Sequence UITextTypeWriter::PlayText() {
    const std::string text = story;
    typing_ = typed_ < text.size();
    while (typing_) {
        if (!txt) co_return;
        txt->text += text[typed_++];
        typing_ = typed_ < text.size(); // the whole story shown: the next enable types it anew
        if (typing_) co_await WaitForSeconds(kCharacterDelay);
    }
}

} // namespace wt
