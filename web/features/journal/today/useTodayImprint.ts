// Saving today's imprint and its AI follow-up. Both write the whole review, which agents and other
// devices write too, so each first reloads today's review: a review found there is never overwritten.
import '../journalTexts'
import { computed, ref, watch, type Ref } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { loggable } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import type { ArchiveList } from '../archive/useArchiveList'
import { useDailyReviewsStore } from '../dailyReviews.store'
import { dailyReviewsApi } from '../dailyReviewsApi'
import { generateAutoTitle } from '../useAutoTitle'
import { followUpHtml, imprintHtml, type ImprintTexts } from './todayFigures'
import {
  clearDraft, clearFollowUp, MAX_FOLLOW_UPS, readAnswer, readFollowUp, writeAnswer, writeFollowUp, type FollowUpState,
} from './todayImprintStorage'

export interface TodayImprintOptions {
  archive: ArchiveList
  today: Ref<string>
  /** Opens the editor on a day's review in the archive. */
  openEditor: (date: string) => void
}

export function useTodayImprint({ archive, today, openEditor }: TodayImprintOptions) {
  const reviews = useDailyReviewsStore()
  const saving = ref(false)
  const followUp = ref<FollowUpState>(readFollowUp(today.value))
  const answer = ref(readAnswer(today.value))
  const followUpLoading = ref(false)
  const followUpSaving = ref(false)

  const todayEntry = computed(() => archive.entryOf(today.value))
  const canRegenerate = computed(() => followUp.value.generationCount < MAX_FOLLOW_UPS)

  watch(today, (date) => {
    followUp.value = readFollowUp(date)
    answer.value = readAnswer(date)
  })
  watch(answer, (text) => {
    if (!followUp.value.answered) writeAnswer(today.value, text)
  })

  function store(next: FollowUpState): void {
    followUp.value = next
    writeFollowUp(today.value, next)
  }

  /** Saves the imprint unless today already has a review, which then opens for editing. */
  async function saveImprint(texts: ImprintTexts): Promise<boolean> {
    if (saving.value) return false
    const date = today.value
    saving.value = true
    try {
      let exists = todayEntry.value !== null
      if (!exists) {
        const found = await reviews.reloadReview(date)
        if (reviews.error) throw new Error(reviews.error)
        if (found) archive.putReview(found)
        exists = found !== null
      }
      if (exists) {
        NotificationManager.showWarning(appI18n.global.t('imprint1014.toasts.exists'))
        openEditor(date)
        return false
      }
      const html = imprintHtml(texts)
      const saved = await reviews.saveReview(date, html)
      if (!saved) throw new Error('no review answered')
      archive.putReview(saved)
      clearDraft(date)
      clearFollowUp(date)
      followUp.value = readFollowUp(date)
      answer.value = ''
      NotificationManager.showSuccess(appI18n.global.t('imprint1014.toasts.saved'))
      void generateAutoTitle(date, html)
      void requestFollowUp({ silent: true })
      return true
    } catch (e) {
      console.error('Imprint not saved:', loggable(e))
      NotificationManager.showError(appI18n.global.t('imprint1014.toasts.saveFailed'))
      return false
    } finally {
      saving.value = false
    }
  }

  async function requestFollowUp({ silent = false, change = false } = {}): Promise<void> {
    if (followUpLoading.value || followUpSaving.value || !todayEntry.value) return
    const date = today.value
    const state = followUp.value
    if (state.generationCount >= MAX_FOLLOW_UPS) {
      if (!silent) NotificationManager.showWarning(appI18n.global.t('imprint1014.toasts.tooManyQuestions'))
      return
    }
    const previous = [...state.previousQuestions]
    if (change && state.question && !previous.includes(state.question)) previous.push(state.question)
    followUpLoading.value = true
    try {
      const answered = await dailyReviewsApi.generateFollowUpQuestion(date, previous)
      if (date !== today.value) return
      const question = typeof answered?.question === 'string' ? answered.question.trim() : ''
      if (!question) throw new Error('empty question')
      if (question !== state.question) answer.value = ''
      store({ ...state, question, previousQuestions: previous.slice(-MAX_FOLLOW_UPS), generationCount: state.generationCount + 1, dismissed: false })
    } catch (e) {
      console.error('Follow-up question not made:', loggable(e))
      if (!silent) NotificationManager.showWarning(appI18n.global.t('imprint1014.toasts.noQuestion'))
    } finally {
      followUpLoading.value = false
    }
  }

  /** "让 AI 再问一句": a skipped question only comes back. */
  function askAgain(): Promise<void> {
    if (followUp.value.dismissed && followUp.value.question) {
      store({ ...followUp.value, dismissed: false })
      return Promise.resolve()
    }
    return requestFollowUp()
  }

  const dismissFollowUp = () => store({ ...followUp.value, dismissed: true })

  async function answerFollowUp(text: string): Promise<void> {
    const date = today.value
    const question = followUp.value.question
    if (!question || !text.trim() || followUpSaving.value || !todayEntry.value) return
    followUpSaving.value = true
    try {
      // Appended to the review as stored now, not as this page last saw it.
      const fresh = await reviews.reloadReview(date)
      if (!fresh) throw new Error(reviews.error ?? 'review not found')
      const saved = await reviews.saveReview(date, fresh.content + followUpHtml(question, text.trim()))
      if (!saved) throw new Error('no review answered')
      archive.putReview(saved)
      store({ ...followUp.value, answered: true, dismissed: false })
      writeAnswer(date, '')
      answer.value = ''
      NotificationManager.showSuccess(appI18n.global.t('imprint1014.toasts.answerSaved'))
    } catch (e) {
      console.error('Follow-up answer not saved:', loggable(e))
      NotificationManager.showError(appI18n.global.t('imprint1014.toasts.answerFailed'))
    } finally {
      followUpSaving.value = false
    }
  }

  return {
    saving, followUp, answer, followUpLoading, followUpSaving, canRegenerate, todayEntry,
    saveImprint, requestFollowUp, askAgain, dismissFollowUp, answerFollowUp,
  }
}
