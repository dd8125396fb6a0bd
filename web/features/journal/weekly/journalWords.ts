// The weekly journal's word count: each CJK ideograph, plus each white-space separated run left
// when the ideographs are replaced by spaces.
const IDEOGRAPH = /[\u4e00-\u9fa5]/g

export function countJournalWords(text: string): number {
  const ideographs = text.match(IDEOGRAPH)?.length ?? 0
  const runs = text.replace(IDEOGRAPH, ' ').split(/\s+/).filter(Boolean).length
  return ideographs + runs
}
