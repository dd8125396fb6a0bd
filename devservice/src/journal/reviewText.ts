// What the service computes from a review's HTML: its plain text, word count, excerpt and first image.

const ENTITIES: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'", apos: "'", nbsp: ' ' }

export function plainTextOf(html: string): string {
  return html
    .replace(/<(script|style)[^>]*>[\s\S]*?<\/\1>/gi, '')
    .replace(/<br\s*\/?>/gi, '\n')
    .replace(/<\/(p|div|h[1-6]|li|blockquote)>/gi, '\n')
    .replace(/<[^>]*>/g, '')
    .replace(/&(amp|lt|gt|quot|#39|apos|nbsp);/g, (_m, name: string) => ENTITIES[name]!)
    .replace(/\n{3,}/g, '\n\n')
    .trim()
}

const IDEOGRAPH = /[\u4e00-\u9fa5]/g

/** CJK ideographs, plus the white-space separated runs left once they are taken out. */
export function countWords(text: string): number {
  const trimmed = text.trim()
  const ideographs = trimmed.match(IDEOGRAPH)?.length ?? 0
  const rest = trimmed.replace(IDEOGRAPH, '').split(/\s+/).filter(Boolean).length
  return ideographs + rest
}

export function excerptOf(text: string, length = 100): string {
  const flat = text.replace(/\s+/g, ' ').trim()
  const chars = [...flat]
  return chars.length > length ? `${chars.slice(0, length).join('')}…` : flat
}

export function firstImageOf(html: string): string {
  return /<img\b[^>]*?\bsrc\s*=\s*["']([^"']+)["']/i.exec(html)?.[1] ?? ''
}
