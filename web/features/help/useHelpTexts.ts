import './helpTexts'
import { computed } from 'vue'
import { useI18n } from 'vue-i18n'
import { SOURCE_LOCALE } from '@/core/i18n/locales'
import { helpArticleIndex, type HelpArticleEntry } from './helpArticleIndex'

export interface HelpArticleText extends HelpArticleEntry {
  title: string
  purpose: string
  steps: string[]
  tip: string
  warn: string
}

export interface HelpQuestion {
  question: string
  answer: string
}

/** The help1013 articles and questions as plain strings in the current locale. */
export function useHelpTexts() {
  const { t, te, tm, rt, locale } = useI18n()

  function read(value: unknown): string {
    return typeof value === 'string' ? value : value == null ? '' : rt(value as Parameters<typeof rt>[0])
  }

  // A locale without help1013 falls back to zh, so an optional text counts when zh has it.
  const has = (key: string): boolean => te(key) || te(key, SOURCE_LOCALE)

  function list(key: string): string[] {
    const raw: unknown = tm(key)
    return Array.isArray(raw) ? raw.map(read) : []
  }

  const articles = computed<HelpArticleText[]>(() => {
    void locale.value
    return helpArticleIndex.map((entry) => {
      const base = `help1013.articles.${entry.id}`
      return {
        ...entry,
        title: t(`${base}.title`),
        purpose: t(`${base}.purpose`),
        steps: list(`${base}.steps`),
        tip: has(`${base}.tip`) ? t(`${base}.tip`) : '',
        warn: has(`${base}.warn`) ? t(`${base}.warn`) : '',
      }
    })
  })

  const questions = computed<HelpQuestion[]>(() => {
    void locale.value
    const raw: unknown = tm('help1013.faq')
    if (!Array.isArray(raw)) return []
    return raw.map((item: { question?: unknown; answer?: unknown }) => ({ question: read(item?.question), answer: read(item?.answer) }))
  })

  return { articles, questions }
}
