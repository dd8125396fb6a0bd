// Keeps the quick input's draft of this account and window, with the day it is typed for, and brings it
// back when the page opens: a draft typed for another day is restored on that day, and says so.
import '../captureTexts'
import { watch, type Ref } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { readHomeDraft, writeHomeDraft } from './homeDraftStorage'
import type { Translate } from './homePreview'

export interface HomeDraftOptions {
  userId: () => number | undefined
  text: Ref<string>
  rating: Ref<number>
  /** The day the input would save for now ("YYYY-MM-DD"). */
  day: () => string
  /** Shows that day; called when a draft was typed for another one. */
  keepDay: (day: string) => void
  t: Translate
}

export function useHomeDraft(o: HomeDraftOptions) {
  function restore(): void {
    const userId = o.userId()
    if (userId === undefined) return
    const draft = readHomeDraft(userId)
    if (!draft) return
    o.text.value = draft.text
    o.rating.value = draft.rating
    if (draft.day && draft.day !== o.day()) {
      o.keepDay(draft.day)
      const [, month, day] = draft.day.split('-').map(Number)
      NotificationManager.show({ type: 'info', message: o.t('timeRecord.save.draftRestoredForDay', { month, day }) })
    } else {
      NotificationManager.show({ type: 'info', message: o.t('timeRecord.save.draftRestored') })
    }
  }

  watch([o.text, o.rating, o.day], ([text, rating, day]) => {
    const userId = o.userId()
    if (userId !== undefined) writeHomeDraft(userId, { text, rating, day })
  })

  return { restore }
}
