// What the user typed into the quick input, kept in browser storage until the service has taken the
// records: a failed save or a reload in the middle of one loses nothing.
export interface HomeDraft {
  text: string
  rating: number
}

const keyFor = (userId: number | string) => `bv-home-draft-v1-${userId}`

export function readHomeDraft(userId: number | string, storage: Storage = localStorage): HomeDraft | null {
  try {
    const value = JSON.parse(storage.getItem(keyFor(userId)) ?? 'null') as Partial<HomeDraft> | null
    if (!value || typeof value.text !== 'string' || !value.text.trim()) return null
    const rating = Number.isInteger(value.rating) && value.rating! >= 0 && value.rating! <= 5 ? value.rating! : 0
    return { text: value.text, rating }
  } catch {
    return null
  }
}

/** Keeps the draft; an empty text removes it. Storage refused: the text still lives in the page. */
export function writeHomeDraft(userId: number | string, draft: HomeDraft, storage: Storage = localStorage): void {
  try {
    if (draft.text.trim()) storage.setItem(keyFor(userId), JSON.stringify(draft))
    else storage.removeItem(keyFor(userId))
  } catch {
    // nothing to do: the input keeps the text
  }
}

export function clearHomeDraft(userId: number | string, storage: Storage = localStorage): void {
  writeHomeDraft(userId, { text: '', rating: 0 }, storage)
}
