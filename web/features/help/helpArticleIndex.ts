// The help centre's articles: ids, groups and the facts shown beside each article. Texts live in help1013.

export const HELP_GROUPS = ['start', 'record', 'plan', 'devices', 'support'] as const
export type HelpGroupId = (typeof HELP_GROUPS)[number]

export type HelpPlatform = 'Web' | 'iOS' | 'Android' | 'WeChat' | 'Desktop'

export interface HelpArticleEntry {
  id: string
  group: HelpGroupId
  minutes: number
  /** Carried for a future image slot; the page shows no screenshot. */
  screenshot: boolean
  /** The next two entries of the index, taken cyclically: "下一篇" and "相关". */
  related: readonly [string, string]
  platforms: readonly HelpPlatform[]
  /** YYYY-MM-DD of the article's last revision. */
  updated: string
}

const ARTICLE_IDS: Record<HelpGroupId, readonly string[]> = {
  start: ['first-record', 'day-canvas', 'slides'],
  record: ['sentence', 'backfill', 'quick-focus', 'tags', 'timeline'],
  plan: ['todos', 'imprint', 'weekly', 'analytics', 'nimbo'],
  devices: ['mobile', 'wechat', 'desktop', 'sync'],
  support: ['faq', 'updates', 'contact'],
}

const PLATFORMS: Record<string, readonly HelpPlatform[]> = {
  mobile: ['iOS', 'Android', 'WeChat'],
  wechat: ['WeChat', 'Web'],
  desktop: ['Desktop', 'Web'],
  sync: ['Web', 'iOS', 'Android', 'Desktop', 'WeChat'],
}

const WITHOUT_SCREENSHOT = new Set(['slides', 'faq', 'updates', 'contact', 'sync'])
const UPDATED: Record<string, string> = {
  updates: '2026-10-19',
  timeline: '2026-10-17',
  slides: '2026-10-17',
  mobile: '2026-10-17',
  desktop: '2026-10-17',
}

const ordered = HELP_GROUPS.flatMap((group) => ARTICLE_IDS[group].map((id) => ({ id, group })))

export const helpArticleIndex: readonly HelpArticleEntry[] = ordered.map(({ id, group }, i) => ({
  id,
  group,
  minutes: id === 'slides' ? 3 : 2,
  screenshot: !WITHOUT_SCREENSHOT.has(id),
  related: [ordered[(i + 1) % ordered.length]!.id, ordered[(i + 2) % ordered.length]!.id],
  platforms: PLATFORMS[id] ?? ['Web'],
  updated: UPDATED[id] ?? '2026-10-13',
}))

const byId = new Map(helpArticleIndex.map((entry) => [entry.id, entry]))

export function findHelpArticle(id: string): HelpArticleEntry | undefined {
  return byId.get(id)
}

export function articlesOfGroup(group: HelpGroupId): HelpArticleEntry[] {
  return helpArticleIndex.filter((entry) => entry.group === group)
}
