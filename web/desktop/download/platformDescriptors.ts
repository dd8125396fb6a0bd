// The download centre's platforms, in display order.

export interface PlatformDescriptor {
  id: 'macos' | 'windows' | 'ios' | 'android'
  name: string
  icon: string
  hint: string
  note: string
}

export const PLATFORM_DESCRIPTORS: readonly PlatformDescriptor[] = [
  { id: 'macos', name: 'macOS', icon: 'apple', hint: 'macOS 12+ · Intel / Apple 芯片通用', note: '未公证 · 安装前请阅读说明' },
  { id: 'windows', name: 'Windows', icon: 'windows', hint: 'x64 安装包 · 需 WebView2 运行环境', note: '未签名 · 安装前请阅读说明' },
  { id: 'ios', name: 'iOS / iPadOS', icon: 'app-store', hint: '沿用现有商店入口，兼容性以商店为准', note: '' },
  { id: 'android', name: 'Android', icon: 'android', hint: 'Android 7.0+ · 现有公开 APK', note: '下方保留 Android 安装步骤和教学视频' },
]

export const iconAddress = (icon: string): string => `/download/icons/${icon}.svg`
