import { versionAnchorId } from '@/core/releaseInfo'
import { RELEASE_PLATFORMS, type ReleaseLogEntry, type ReleasePlatform } from './releaseLogs'

export const SHOWN_RELEASES = 5

function isPlatform(value: unknown): value is ReleasePlatform {
  return typeof value === 'string' && (RELEASE_PLATFORMS as readonly string[]).includes(value)
}

/** The list shown: the `platform` query, else the platform an anchor names, else the web list. */
export function shownReleasePlatform(platform: unknown, anchor: unknown): ReleasePlatform {
  if (isPlatform(platform)) return platform
  if (typeof anchor === 'string') {
    const at = anchor.indexOf('-version-')
    const prefix = at > 0 ? anchor.slice(0, at) : ''
    if (isPlatform(prefix)) return prefix
  }
  return 'web'
}

/** The digits and dots after a "v" in a title, any case; the whole title when there is none. */
export function releaseVersionOf(title: string): string {
  return /v(\d+(?:\.\d+)*)/i.exec(title)?.[1] ?? title
}

export function releaseAnchor(entry: ReleaseLogEntry, platform: ReleasePlatform): string {
  return versionAnchorId(releaseVersionOf(entry.title), platform)
}

export function releaseLines(description: string): string[] {
  return description.split('\n').map((line) => line.trim()).filter(Boolean)
}

export type ReleaseLine =
  | { kind: 'tagged'; tag: 'major' | 'new' | 'improve' | 'fix'; word: string; text: string }
  | { kind: 'heading'; text: string }
  | { kind: 'item'; text: string }

const TAGS: Record<string, 'major' | 'new' | 'improve' | 'fix'> = { 重磅: 'major', 新增: 'new', 优化: 'improve', 修复: 'fix' }
const HEADING_EMOJI = ['🔄', '🎨', '📝', '🛠', '⚡']

/** How a release-note line shows: a tagged heading, an emoji heading, or a list item. */
export function classifyReleaseLine(line: string): ReleaseLine {
  const tagged = /^【(重磅|新增|优化|修复)】\s*(.*)$/.exec(line)
  if (tagged) return { kind: 'tagged', tag: TAGS[tagged[1]!]!, word: tagged[1]!, text: tagged[2]! }
  if (line.startsWith('-')) return { kind: 'item', text: line.slice(1).trim() }
  if (HEADING_EMOJI.some((emoji) => line.startsWith(emoji))) return { kind: 'heading', text: line }
  return { kind: 'item', text: line }
}
