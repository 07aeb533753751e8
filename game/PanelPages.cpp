/*
 * Activates the page at one index and deactivates the rest; OnEnable passes -1, which matches no
 * index, so all are hidden.
 */
#include "PanelPages.h"

namespace wt {

void PanelPages::Describe(TypeBuilder<PanelPages>& t) {
    t.Field("pages", &PanelPages::pages);
    t.Method("ShowPage", &PanelPages::ShowPage);
}

void PanelPages::ShowPage(int index) {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (GameObject* page = pages[i].get()) page->SetActive(i == index);
}

void PanelPages::OnEnable() { ShowPage(-1); }

} // namespace wt
