import { useI18n } from 'vue-i18n'

/** The landing page's texts: Chinese for the Chinese locales, English for every other. */
export function useLandingText() {
  const { t, locale } = useI18n()
  const textLocale = () => (locale.value.startsWith('zh') ? locale.value : 'en')
  const text = (key: string, named: Record<string, unknown> = {}) => t(key, named, { locale: textLocale() })
  return { t: text, locale }
}
