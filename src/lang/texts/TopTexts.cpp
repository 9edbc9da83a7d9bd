// The results page's texts. Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

// --- results page -------------------------------------------------------------------------------
// The player's name until a social login gives one.
const AllLanguages::Table AllLanguages::topNoName = Texts( //
    "No name", "Без имени", "Sans nom", "Kein Name", "Sin nombre", "Sem nome", "بدون اسم", "名無し",
    "이름 없음", "无名", "Không tên");
const AllLanguages::Table AllLanguages::topLoading = Texts( //
    "Loading", "Загрузка", "Chargement", "Laden", "Cargando", "Carregando", "جار التحميل", "読み込み中",
    "로딩 중", "加载中", "Đang tải");
