// The current release, read by the what's-new dialog, the help centre's release notes and the about section.

export type ReleaseFeatureType = 'new' | 'improve' | 'fix'

export interface ReleaseFeature {
  /** A Bootstrap Icons class. */
  icon: string
  title: string
  description: string
  type: ReleaseFeatureType
}

export interface ReleaseInfo {
  version: string
  /** YYYY-MM-DD; the release starts at 00:00 of this day on the UTC+8 clock. */
  releaseDate: string
  title: string
  tagline?: string
  features: ReleaseFeature[]
}

export const releaseInfo: ReleaseInfo = {
  version: '3.0.3',
  releaseDate: '2026-10-19',
  title: '溪笺 3.0.3 更新',
  tagline: '每天留下一刻，记录与查看更顺畅',
  features: [
    {
      icon: 'bi-calendar-check',
      title: '每日打卡',
      description: '一键打卡，查看连续与累计天数，随机晨景卡片可保存分享；当前按本机记录统计。',
      type: 'new',
    },
    {
      icon: 'bi-lightning-charge',
      title: '首页与待办性能优化',
      description: '优化记录与任务的加载、切换及刷新体验，让常用操作更流畅。',
      type: 'improve',
    },
    {
      icon: 'bi-pie-chart',
      title: '数据分析体验优化',
      description: '改善图表标签与色块的对应关系，查看统计更清楚。',
      type: 'improve',
    },
  ],
}

/** The anchor of a release entry in the help centre: 3.0.3 on the web is "web-version-3-0-3". */
export function versionAnchorId(version: string, platform = 'web'): string {
  const slug = version
    .trim()
    .replace(/^v/i, '')
    .replace(/[^A-Za-z0-9]+/g, '-')
    .replace(/^-|-$/g, '')
  return `${platform}-version-${slug}`
}

/** 4.0 or 4.0.0: a release that the dialog celebrates. */
export function isWholeMajorVersion(version: string): boolean {
  return /^\d+\.0(\.0)?$/.test(version)
}

/** The large number of the dialog: major.minor for a whole major version, else the version as given. */
export function displayVersion(version: string): string {
  return isWholeMajorVersion(version) ? version.split('.').slice(0, 2).join('.') : version
}
