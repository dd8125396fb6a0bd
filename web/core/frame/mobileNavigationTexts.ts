// The mobile navigation's own texts, Simplified Chinese for every "zh" locale, else English.

const zh = {
  more: '更多',
  navigation: '主要导航',
  account: '账户',
  community: '交流',
  unread: (n: number) => `交流，${n} 条未读更新`,
}

const en: typeof zh = {
  more: 'More',
  navigation: 'Main navigation',
  account: 'Account',
  community: 'Community',
  unread: (n: number) => `Community, ${n} unread updates`,
}

export function mobileNavigationTexts(locale: string): typeof zh {
  return locale.startsWith('zh') ? zh : en
}
