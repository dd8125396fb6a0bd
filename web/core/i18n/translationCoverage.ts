import type { LocaleCode } from './locales'

/**
 * What each translation covers inside the namespaces it has (which namespaces it has is in
 * namespaceSources.ts). Paths are relative to the namespace; a path stands for its text or for every
 * text below it. A fallback path stays absent in that locale, so the text shows in Simplified Chinese.
 */
type PathsByNamespace = Readonly<Record<string, readonly string[]>>

// Where the Japanese, Spanish and Korean translations lag behind the source.
const lagging: PathsByNamespace = {
  timeRecord: ['canvas'],
  app: ['nav.achievement'],
  timeline: ['reference.view', 'reference.trail', 'reference.list', 'reference.gap', 'reference.fill', 'reference.fillHint'],
  // The reading texts of the archive's reader: month groups, expanding, chapter figures, paging, reading time.
  diary: ['loading', 'weekly', 'review.reading'],
  analytics: [
    'loading',
    'export.kinds',
    'export.formats',
    'exportMode',
    'location',
    'healthCheck',
    'aiAnalysis',
    'todo',
    'pieModal',
  ],
  todo: ['startFocus', 'tipsTitle'],
  settingsPage: ['personalization', 'aiPrefs', 'assistant'],
  quickButtonsBar: ['durationMinutes', 'durationHours', 'durationHoursMinutes'],
  recordEditModal: ['moreInfo', 'moreInfoHint', 'tagHelp', 'previewImage', 'rateStars', 'durationMinutes', 'lessThanMinute'],
}

// Traditional Chinese lags in the same places and a few more.
const laggingTraditional: PathsByNamespace = {
  ...lagging,
  timeRecord: [...lagging.timeRecord!, 'save', 'edit'],
  timeline: [...lagging.timeline!, 'aiComparison.failed', 'aiComparison.networkFailed'],
  // The history list itself; only the texts of future and recurring plans are translated.
  todoHistoryPage: [
    'back', 'title', 'subtitle', 'search', 'loading', 'empty', 'moreHistory', 'scopeLabel', 'historyTab', 'filters',
    'summary', 'loadFail', 'dayTasks', 'relative', 'row', 'completed', 'completeFailed', 'deleted', 'deleteFailed',
    'backdateDialog', 'deleteDialog',
  ],
}

/** Paths that fall back to zh in each locale; English has every text a view reads. */
export const FALLBACK_PATHS: Readonly<Record<Exclude<LocaleCode, 'zh'>, PathsByNamespace>> = {
  'zh-TW': laggingTraditional,
  en: {},
  ja: lagging,
  es: lagging,
  ko: lagging,
}

/**
 * Paths only English has: the landing page's English demonstration content, which it reads directly for every
 * locale but Chinese. Besides the demonstration's eight English fields, its demo set reads the kinds, the tries,
 * the imprint's texts, the notes and the sources from here too; the Chinese set keeps them inline.
 */
export const EN_ONLY_PATHS: PathsByNamespace = {
  landing1013: [
    'demo.script', 'demo.weekdays', 'demo.reviews', 'demo.year', 'demo.letter', 'demo.keywords', 'demo.answers', 'demo.wechat',
    'demo.kinds', 'demo.tries', 'demo.imprintSeed', 'demo.imprintChips', 'demo.imprintFallback', 'demo.notes', 'demo.sources',
  ],
}

/**
 * Translations still being written: a namespace with no paths has no file yet, else the paths listed are
 * incomplete. Nothing is reported missing or extra there until then; every text that is present is still
 * checked. The check reports an entry that is no longer needed, so take it off once the texts land.
 */
export const AWAITING_TRANSLATION: Readonly<Partial<Record<LocaleCode, PathsByNamespace>>> = {}

/** Whether `path` (relative to its namespace) is one of `listed` or lies below one. */
export function isListedPath(listed: readonly string[] | undefined, path: string): boolean {
  return !!listed?.some((prefix) => path === prefix || path.startsWith(`${prefix}.`))
}
