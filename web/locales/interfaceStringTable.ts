// Texts of the 2026-10 interface revision for all six languages at once.
// Every row holds the same placeholders in all six strings; none is empty.
export type InterfaceStrings = readonly [zh: string, en: string, zhTW: string, es: string, ja: string, ko: string]

export const interfaceStringTable: Record<string, InterfaceStrings> = {
  newVersion: ['全新版本', 'New release', '全新版本', 'Nueva versión', '新バージョン', '새 버전'],
  versionUpdate: ['版本更新', 'Update', '版本更新', 'Actualización', 'アップデート', '업데이트'],
  fix: ['修复', 'Fix', '修復', 'Corrección', '修正', '수정'],
  fullUpdates: ['查看完整更新', 'See all updates', '查看完整更新', 'Ver todas las novedades', 'すべての更新を見る', '전체 업데이트 보기'],
  later: ['稍后再看', 'Later', '稍後再看', 'Más tarde', 'あとで見る', '나중에 보기'],
  tryNow: ['开始体验', 'Try it now', '開始體驗', 'Probar ahora', '使ってみる', '지금 사용해 보기'],
  close: ['关闭', 'Close', '關閉', 'Cerrar', '閉じる', '닫기'],
}
