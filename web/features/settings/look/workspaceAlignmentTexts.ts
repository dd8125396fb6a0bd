// The page-alignment block's own texts, by interface language.

export interface AlignmentTexts {
  title: string; intro: string; hint: string; left: string; leftNote: string; defaultMark: string
  center: string; centerNote: string; apply: string; pending: string; saved: string; sessionOnly: string; scope: string
}

const zh: AlignmentTexts = {
  title: '页面对齐', intro: '选择工作区的位置，不改变内容宽度和页面内部排版。', hint: '点击应用生效',
  left: '靠左', leftNote: '沿用当前布局，内容紧邻左侧菜单。', defaultMark: '默认',
  center: '居中', centerNote: '工作区居中显示，更适合宽屏查看。', apply: '应用', pending: '尚未应用',
  saved: '已应用并保存到当前浏览器。', sessionOnly: '已应用；浏览器未能保存偏好，本次打开期间有效。',
  scope: '统一用于记录、待办、印记、统计、标签、设置和帮助；仅在当前浏览器记忆。',
}

const TABLES: Record<string, AlignmentTexts> = {
  zh,
  'zh-TW': {
    title: '頁面對齊', intro: '選擇工作區的位置，不改變內容寬度和頁面內部排版。', hint: '點擊套用生效',
    left: '靠左', leftNote: '沿用目前版面，內容緊鄰左側選單。', defaultMark: '預設',
    center: '置中', centerNote: '工作區置中顯示，更適合寬螢幕檢視。', apply: '套用', pending: '尚未套用',
    saved: '已套用並儲存到目前瀏覽器。', sessionOnly: '已套用；瀏覽器未能儲存偏好，本次開啟期間有效。',
    scope: '統一用於記錄、待辦、印記、統計、標籤、設定和說明；僅在目前瀏覽器記憶。',
  },
  en: {
    title: 'Page alignment', intro: 'Choose where the workspace sits; content width and layout stay the same.', hint: 'Takes effect when applied',
    left: 'Left', leftNote: 'Keep the current layout, next to the side menu.', defaultMark: 'Default',
    center: 'Centred', centerNote: 'Centre the workspace, better on wide screens.', apply: 'Apply', pending: 'Not applied yet',
    saved: 'Applied and saved in this browser.', sessionOnly: 'Applied; the browser could not save it, so it lasts while this page is open.',
    scope: 'Used by records, todos, imprints, statistics, tags, settings and help; remembered in this browser only.',
  },
  ja: {
    title: 'ページの配置', intro: '作業領域の位置を選びます。内容の幅やレイアウトは変わりません。', hint: '適用すると反映されます',
    left: '左寄せ', leftNote: '現在のレイアウトのまま、左メニューの隣に表示します。', defaultMark: '既定',
    center: '中央', centerNote: '作業領域を中央に表示し、ワイド画面で見やすくします。', apply: '適用', pending: 'まだ適用されていません',
    saved: '適用し、このブラウザに保存しました。', sessionOnly: '適用しました。ブラウザに保存できなかったため、今回の表示中のみ有効です。',
    scope: '記録、ToDo、印記、統計、タグ、設定、ヘルプに共通です。このブラウザにのみ記憶されます。',
  },
  es: {
    title: 'Alineación de página', intro: 'Elige dónde se sitúa el área de trabajo; el ancho y la maquetación no cambian.', hint: 'Se aplica al pulsar Aplicar',
    left: 'Izquierda', leftNote: 'Mantiene el diseño actual, junto al menú lateral.', defaultMark: 'Predeterminado',
    center: 'Centrado', centerNote: 'Centra el área de trabajo, mejor en pantallas anchas.', apply: 'Aplicar', pending: 'Aún no aplicado',
    saved: 'Aplicado y guardado en este navegador.', sessionOnly: 'Aplicado; el navegador no pudo guardarlo, dura mientras esta página siga abierta.',
    scope: 'Se usa en registros, tareas, huellas, estadísticas, etiquetas, ajustes y ayuda; solo se recuerda en este navegador.',
  },
  ko: {
    title: '페이지 정렬', intro: '작업 영역의 위치를 선택합니다. 내용 너비와 배치는 바뀌지 않습니다.', hint: '적용을 눌러야 반영됩니다',
    left: '왼쪽', leftNote: '현재 레이아웃을 유지하며 왼쪽 메뉴 옆에 표시합니다.', defaultMark: '기본',
    center: '가운데', centerNote: '작업 영역을 가운데에 표시해 넓은 화면에서 보기 좋습니다.', apply: '적용', pending: '아직 적용되지 않음',
    saved: '적용되어 이 브라우저에 저장되었습니다.', sessionOnly: '적용되었지만 브라우저에 저장하지 못해 이번 열람 동안만 유효합니다.',
    scope: '기록, 할 일, 흔적, 통계, 태그, 설정, 도움말에 공통으로 적용되며 이 브라우저에만 기억됩니다.',
  },
}

export function alignmentTexts(locale: string): AlignmentTexts {
  if (locale === 'zh-TW' || locale === 'zh-HK') return TABLES['zh-TW']!
  return TABLES[locale] ?? TABLES[locale.split('-')[0]!] ?? zh
}
