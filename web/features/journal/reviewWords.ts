const IDEOGRAPH = /[\u4e00-\u9fa5]/g

/** CJK ideographs, plus the white-space separated runs left once they are taken out. */
export function countReviewWords(text: string): number {
  const trimmed = text.trim()
  if (!trimmed) return 0
  const ideographs = trimmed.match(IDEOGRAPH)?.length ?? 0
  return ideographs + trimmed.replace(IDEOGRAPH, '').split(/\s+/).filter(Boolean).length
}
